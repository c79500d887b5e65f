/*
 * Feeds text, JSON values and a raw double to CheckedNumber and checks two results of each call:
 * the number returned and the lines left in the Debug history. The table runs each text through an
 * int and a float conversion, since a value may fit one type and not the other. The history is
 * shared, static state, so it has to be cleared before each group of calls whose lines are
 * counted.
 */
#include "platform/text/checked_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/debug.h"

using Platform::CheckedNumber;
using Platform::Debug;

namespace {

// Each refused value gives the default and one error line naming the file,
// the key and the default; each accepted one gives its value and no line.
TEST(CheckedNumber, RefusesWhatIsNotAFiniteNumberWithinTheTypeAndNamesWhereItCameFrom) {
    struct Case {
        const char* text;
        bool asInt;   // accepted as an int
        bool asFloat; // accepted as a float
    };
    // 2147483648 is one past the largest int yet still a float, and 1e38 fits a float while 1e300
    // does not. 3.0 counts as an int because nothing is lost, but 2.5 does not.
    const Case cases[] = {
        {"12", true, true},          {" -4 ", true, true},         {"3.0", true, true},
        {"2.5", false, true},        {"NaN", false, false},        {"Infinity", false, false},
        {"-Infinity", false, false}, {"1e400", false, false},      {"1e300", false, false},
        {"1e38", false, true},       {"2147483647", true, true},   {"2147483648", false, true},
        {"-2147483648", true, true}, {"abc", false, false},        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Debug::ClearHistory();
        const int i = CheckedNumber<int>(std::string(c.text), -7, {"career/levels", "row 3 level"});
        const float f = CheckedNumber<float>(std::string(c.text), 0.5f, {"career/levels", "row 3 share"});
        // Getting the default back is read as a refusal, so no accepted row may itself be worth -7
        // as an int or 0.5 as a float.
        EXPECT_EQ(i == -7, !c.asInt) << i;
        EXPECT_EQ(f == 0.5f, !c.asFloat) << f;
        EXPECT_TRUE(std::isfinite(f));
        // One line for each refusing type: "12" leaves 0, "2.5" leaves 1 and "abc" leaves 2.
        const size_t refused = (c.asInt ? 0 : 1) + (c.asFloat ? 0 : 1);
        ASSERT_EQ(Debug::History().size(), refused);
        if (!c.asInt) {
            // The int conversion runs before the float one, so its line is at the front when both
            // refuse.
            const std::string& line = Debug::History().front();
            EXPECT_NE(line.find("career/levels, row 3 level"), std::string::npos) << line;
            EXPECT_NE(line.find("using the default -7"), std::string::npos) << line;
        }
    }

    // JSON values: whole and fractional numbers, and kinds that are no number.
    Debug::ClearHistory();
    const auto j = nlohmann::json::parse(R"({"a": 1e300, "b": 7, "c": true, "d": "5", "e": -1.5, "f": 9223372036854775807})");
    EXPECT_EQ(CheckedNumber<int>(j["a"], -1, {"world/maps/default", "themeId"}), -1);
    EXPECT_EQ(CheckedNumber<int>(j["b"], -1, {"m", "b"}), 7);
    EXPECT_EQ(CheckedNumber<int>(j["c"], -1, {"m", "c"}), -1);
    EXPECT_EQ(CheckedNumber<int>(j["d"], -1, {"m", "d"}), -1);
    // Cutting -1.5 down to an int would also give -1, so only the line count below tells a refusal
    // from a truncation.
    EXPECT_EQ(CheckedNumber<int>(j["e"], -1, {"m", "e"}), -1);
    EXPECT_EQ(CheckedNumber<int>(j["f"], -1, {"m", "f"}), -1);
    // A double cannot hold this value exactly and would round it up to 2^63, out of range; the
    // whole number must stay an integer on its way.
    EXPECT_EQ(CheckedNumber<int64_t>(j["f"], -1, {"m", "f"}), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(CheckedNumber<float>(j["a"], 2.0f, {"m", "a"}), 2.0f);
    EXPECT_EQ(CheckedNumber<double>(j["a"], 2.0, {"m", "a"}), 1e300);
    // The six are a, c, d, e and f as int, and a as float. It is an ASSERT because the next check
    // indexes the first line.
    ASSERT_EQ(Debug::History().size(), 6u);
    EXPECT_NE(Debug::History()[0].find("world/maps/default, themeId: 1e+300"), std::string::npos)
        << Debug::History()[0];
    EXPECT_EQ(CheckedNumber<int>(std::numeric_limits<double>::quiet_NaN(), 3, {"m", "nan"}), 3);
    Debug::ClearHistory();
}

}  // namespace
