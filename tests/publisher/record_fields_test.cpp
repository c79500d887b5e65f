// The interface record and the store-check reply read each field with its
// kind and range checked: a wrong one keeps the field's default, logged,
// and never spoils the other fields.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/core/debug.h"
#include "publisher/brookway_interface.h"
#include "publisher/online_check_interface.h"

using Platform::Debug;

namespace {

TEST(RecordFields, StoreCheckCountReadsOnlyWholeNumbersWithinInt) {
    struct Case {
        const char* value;
        int expected;
        bool logged;
    };
    const Case cases[] = {
        {"3", 3, false},
        {"-2147483648", INT_MIN, false},
        {"2147483647", INT_MAX, false},
        {"2147483648", 0, true},
        {"-2147483649", 0, true},
        {"18446744073709551615", 0, true},
        {"1e10", 0, true},
        {"3.0", 0, true},
        {"\"3\"", 0, true},
        {"true", 0, true},
        {"null", 0, true},
        {"[1]", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Debug::ClearHistory();
        const auto reply = OnlineCheckInterface::FromJson(std::string("{\"resultCount\":") + c.value +
                                                          ",\"results\":[{\"version\":\"1.2.3\"}]}");
        EXPECT_EQ(reply.resultCount, c.expected);
        EXPECT_EQ(Debug::HistoryContains("\"resultCount\""), c.logged);
        ASSERT_EQ(reply.results.size(), 1u);
        EXPECT_EQ(reply.results[0].version, "1.2.3");
    }
}

TEST(RecordFields, StoreCheckResultsOfTheWrongKindGiveEmptyVersionsOrNone) {
    auto reply = OnlineCheckInterface::FromJson(R"({"resultCount":2,"results":[{"version":7},"x",{}]})");
    ASSERT_EQ(reply.results.size(), 3u);
    for (const auto& r : reply.results) EXPECT_EQ(r.version, "");
    reply = OnlineCheckInterface::FromJson(R"({"resultCount":1,"results":{"version":"1.0"}})");
    EXPECT_TRUE(reply.results.empty());
    EXPECT_THROW(OnlineCheckInterface::FromJson("[1,2]"), std::runtime_error);
    EXPECT_THROW(OnlineCheckInterface::FromJson("{\"resultCount\":"), std::runtime_error);
}

TEST(RecordFields, InterfaceFieldOfTheWrongKindKeepsItsDefaultAndTheOthersAreRead) {
    Debug::ClearHistory();
    const BrookwayInterface defaults;
    const auto record = BrookwayInterface::FromJson(
        R"({"market_reviwed_status":18446744073709551615,"ctrl_ad_percent":"lots","comment_ctrl_switch":1.5,)"
        R"("umeng_code":5,"itunes_update_ctrl_switch":1,"comment_download_link":"https://example.invalid/a"})");
    EXPECT_EQ(record.market_reviwed_status, 0) << "never read as -1";
    EXPECT_EQ(record.ctrl_ad_percent, defaults.ctrl_ad_percent);
    EXPECT_EQ(record.comment_ctrl_switch, defaults.comment_ctrl_switch);
    EXPECT_EQ(record.umeng_code, defaults.umeng_code);
    EXPECT_EQ(record.itunes_update_ctrl_switch, 1);
    EXPECT_EQ(record.comment_download_link, "https://example.invalid/a");
    for (const char* key : {"market_reviwed_status", "ctrl_ad_percent", "comment_ctrl_switch", "umeng_code"})
        EXPECT_TRUE(Debug::HistoryContains(std::string("BrookwayInterface: \"") + key + "\"")) << key;
    EXPECT_EQ(Debug::History().size(), 4u);
}

}  // namespace
