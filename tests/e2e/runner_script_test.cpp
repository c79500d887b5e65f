// The runner's reading of scripts and dates.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <sstream>

#include "apps/truckgame/runner.h"

namespace runner_script_test {

using namespace TruckGame;

// A last word that is a number becomes the wait only if other words stand before it; otherwise the
// whole rest is the text and the wait is 5 seconds. In "tap 第 2 页 3" the inner 2 stays in the text
// and the final 3 is the wait.
TEST(RunnerScript, TapsTakeAnOptionalWaitAsTheirLastWord) {
    struct Case {
        const char* line;
        const char* text;
        double seconds;
    } cases[] = {
        {"tap 同意", "同意", 5.0},
        {"tap 同意 10", "同意", 10.0},
        {"tap 同意\t0.5", "同意", 0.5},
        {"tap 100", "100", 5.0},  // the only word is the text
        {"tap 第 2 页 3", "第 2 页", 3.0},
        {"tap 第二页 x", "第二页 x", 5.0},
        {"tap-path MenuRoot/Panel/Button 2", "MenuRoot/Panel/Button", 2.0},
        {"tap-if 同意 10", "同意 10", 0.0},  // tap-if never waits
    };
    for (const Case& c : cases) {
        std::istringstream in(c.line);
        std::vector<ScriptLine> lines;
        std::string error;
        ASSERT_TRUE(ParseScript(in, lines, error)) << c.line << ": " << error;
        // Stops the test here if the count is wrong, since lines[0] of an empty vector must not be
        // read.
        ASSERT_EQ(lines.size(), 1u) << c.line;
        EXPECT_EQ(lines[0].text, c.text) << c.line;
        EXPECT_DOUBLE_EQ(lines[0].seconds, c.seconds) << c.line;
    }
}

// Finger lines name a control and, as their command asks, a time or a
// slide; anything else is refused with the reason before the run starts.
TEST(RunnerScript, FingerLinesTakeAPathAndTheirNumbers) {
    struct Case {
        const char* line;
        bool ok;
        // A part of the expected reason, looked up anywhere in the error; empty for lines that are
        // accepted.
        const char* why;
    } cases[] = {
        {"touch-down Canvas/Gas", true, ""},
        {"touch-up Canvas/Gas", true, ""},
        {"touch-hold Canvas/Gas 2.5", true, ""},
        {"touch-move Canvas/Wheel 40 -20", true, ""},
        {"print-camera", true, ""},
        {"tilt -0.5", true, ""},
        {"tilt 2", false, "a reading from -1 to 1"},
        {"tilt left", false, "a reading from -1 to 1"},
        {"touch-down", false, "needs the path of a control"},
        {"touch-down Canvas/Gas 3", false, "takes only a path"},
        {"touch-hold Canvas/Gas", false, "a time of 0 seconds or more"},
        {"touch-hold Canvas/Gas -1", false, "a time of 0 seconds or more"},
        {"touch-move Canvas/Wheel 40", false, "two pixel distances"},
        {"touch-move Canvas/Wheel 40 x", false, "two pixel distances"},
        {"print-camera now", false, "takes nothing after it"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.line);
        std::vector<ScriptLine> lines;
        std::string error;
        EXPECT_EQ(ParseScript(in, lines, error), c.ok) << c.line << ": " << error;
        if (!c.ok) {
            EXPECT_NE(error.find(c.why), std::string::npos) << c.line << ": " << error;
        }
    }
    // The table checks only whether a line is accepted; this checks that the number after the path
    // ends up in seconds.
    std::istringstream in("touch-hold Canvas/Gas 2.5");
    std::vector<ScriptLine> lines;
    std::string error;
    ASSERT_TRUE(ParseScript(in, lines, error));
    EXPECT_DOUBLE_EQ(lines[0].seconds, 2.5);
}

TEST(RunnerScript, DatesAreLocalAndWhole) {
    // ParseDate reads local time, so the zone is fixed before the first call, and tzset makes the
    // C library take it over. Shanghai is 8 hours ahead of UTC: midnight of 2026-03-05 there is
    // 16:00 UTC the day before, 1772640000, and 10:20 adds 37200 seconds to give 1772677200. The
    // zone stays set for the rest of the process.
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    struct Case {
        const char* text;
        bool ok;
        int64_t unix;
    } cases[] = {
        {"2026-03-05 10:20", true, 1772677200},
        {"2026-03-05 10:20:30", true, 1772677230},
        {"2026-03-05", true, 1772640000},
        {"2026-02-30 10:00", false, 0},
        {"2026-03-05 24:00", false, 0},
        {"2026-3-5 10:20", false, 0},
        {"2026-03-05T10:20", false, 0},
        {"2026-03-05 10:20 ", false, 0},
        {"", false, 0},
    };
    // The impossible dates need a check of their own, because mktime would carry 30 February over
    // into March and 24:00 into the next day.
    for (const Case& c : cases) {
        int64_t unix = 0;
        EXPECT_EQ(ParseDate(c.text, unix), c.ok) << c.text;
        // For a refused text only the return value counts; what is left in unix is not compared.
        if (c.ok) {
            EXPECT_EQ(unix, c.unix) << c.text;
        }
    }
    Options options;
    std::string error;
    EXPECT_TRUE(ParseOptions({"--seed", "9", "--date", "2026-03-05 10:20"}, options, error)) << error;
    EXPECT_TRUE(options.hasDate);
    EXPECT_EQ(options.seed, 9u);
    // An option that ends the command line without its value is refused.
    EXPECT_FALSE(ParseOptions({"--date"}, options, error));
}

}  // namespace runner_script_test
