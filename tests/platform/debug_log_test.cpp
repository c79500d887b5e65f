// The debug log: a bounded history that drops its oldest line one at a
// time, and sinks that may remove themselves, each other or add a sink while
// a line is handed out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/debug.h"

using Platform::Debug;
using Platform::LogLevel;

namespace {

TEST(DebugLog, TheHistoryKeepsItsLastLinesDroppingOneAtATime) {
    Debug::ClearHistory();
    const size_t cap = Debug::kHistoryLines;
    for (size_t i = 0; i < cap; ++i) Debug::Log(std::to_string(i));
    ASSERT_EQ(Debug::History().size(), cap);
    Debug::Log("one more");
    ASSERT_EQ(Debug::History().size(), cap) << "full: the oldest line goes, never half the history at once";
    EXPECT_EQ(Debug::History().front(), "1");
    EXPECT_EQ(Debug::History().back(), "one more");
    EXPECT_TRUE(Debug::HistoryContains("one more"));
    EXPECT_FALSE(Debug::HistoryContains("one less"));
    Debug::ClearHistory();
}

TEST(DebugLog, SinksRemovedOrAddedWhileALineIsHandedOut) {
    std::vector<std::string> heard;
    int first = 0, second = 0, added = 0;
    first = Debug::AddSink([&](LogLevel, const std::string& line) {
        heard.push_back("first " + line);
        if (line == "drop both") {
            Debug::RemoveSink(second);
            Debug::RemoveSink(first);
        }
        if (line == "add") {
            added = Debug::AddSink([&](LogLevel, const std::string& l) { heard.push_back("added " + l); });
            Debug::Log("inner");  // a sink that logs
        }
    });
    second = Debug::AddSink([&](LogLevel, const std::string& line) { heard.push_back("second " + line); });
    Debug::Log("add");
    Debug::Log("drop both");
    Debug::Log("after");
    Debug::RemoveSink(added);
    Debug::Log("none");
    const std::vector<std::string> expected = {
        "first add",          "first inner",  "second inner", "added inner", "second add",
        "first drop both",    "added drop both", "added after",
    };
    EXPECT_EQ(heard, expected);
    Debug::ClearHistory();
}

}  // namespace
