#include "framework/utilities/design_table.h"

#include <gtest/gtest.h>

#include "platform/core/debug.h"

using Platform::Debug;

namespace {

TEST(DesignTableTest, NormaliseFoldsBreaksInOnePass) {
    struct Case {
        const char* text;
        const char* normal;
    } cases[] = {
        {"a\r\nb", "a\nb"},        // CRLF is one break
        {"a\rb", "a\nb"},          // a lone CR is a break
        {"a\n\nb", "a\nb"},        // a blank line collapses
        {"a\n\n\nb", "a\n\nb"},    // one pass only: three breaks leave two
        {"a\r\n\r\nb", "a\n\nb"},  // a blank line of a CRLF file leaves an empty row
        {"a\n\n\n\nb", "a\n\nb"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DesignTable::Normalise(c.text), c.normal) << c.text;
}

TEST(DesignTableTest, RowsSplitAtLineFeedsAndSemicolonsAndSkipShortRows) {
    Debug::ClearHistory();
    const auto rows = DesignTable::Rows("1;a;b\r\n2;c\r\n\r\n3;d;e;f\r\n", 3, "fixture");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (DesignTable::Row{"1", "a", "b"}));
    EXPECT_EQ(rows[1], (DesignTable::Row{"3", "d", "e", "f"}));  // extra fields are kept
    // The short row is logged with its table; the blank line and the final
    // break are not.
    ASSERT_EQ(Debug::History().size(), 1u);
    EXPECT_NE(Debug::History()[0].find("fixture"), std::string::npos);
    EXPECT_NE(Debug::History()[0].find("2;c"), std::string::npos);
}

TEST(DesignTableTest, EmptyFieldsCountAsFields) {
    const auto rows = DesignTable::Rows("1;;\n", 3);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (DesignTable::Row{"1", "", ""}));
    EXPECT_EQ(DesignTable::Split("", ','), std::vector<std::string>{""});
    EXPECT_EQ(DesignTable::Split("a::b", ':'), (std::vector<std::string>{"a", "", "b"}));
}

TEST(DesignTableTest, IntIsStrict) {
    struct Case {
        const char* field;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},  {" -7 ", true, -7}, {"+3", true, 3},     {"1.5", false, 0},
        {"12a", false, 0}, {"", false, 0},     {"1,000", false, 0}, {"99999999999", false, 0},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(DesignTable::Int(c.field, ok), c.value) << c.field;
        EXPECT_EQ(ok, c.ok) << c.field;
    }
}

TEST(DesignTableTest, FloatIsLenient) {
    struct Case {
        const char* field;
        float value;
    } cases[] = {
        {"1.5", 1.5f}, {"15%", 0.15f}, {"-20%", -0.2f}, {"abc", 0.0f}, {"", 0.0f}, {"%", 0.0f}, {"3", 3.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(DesignTable::Float(c.field), c.value) << c.field;
}

}  // namespace
