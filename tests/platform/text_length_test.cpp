/*
 * Checks Utf16Length and WrapUtf16 on UTF-8 input, from plain ASCII through Chinese to a character
 * that needs a surrogate pair.
 */
#include "platform/text/text_length.h"

#include <gtest/gtest.h>

namespace text_length_test {

using Platform::Utf16Length;
using Platform::WrapUtf16;

TEST(TextLength, CountsUtf16UnitsAndWrapsWithoutSplittingACharacter) {
    const struct {
        const char* text;
        // A cut-off sequence counts one unit per byte, hence 2 for the last row's two bytes.
        size_t units;
    } cases[] = {{"", 0}, {"abc", 3}, {"华北物流", 4}, {"车队总部ABCD", 8}, {"\xF0\x9F\x9A\x9A", 2}, {"\xE4\xBD", 2}};
    for (const auto& c : cases) EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;

    EXPECT_EQ(WrapUtf16("卡车巴士模拟", 4), (std::vector<std::string>{"卡车巴士", "模拟"}));
    // The lorry beyond the basic plane takes two units and is not split.
    EXPECT_EQ(WrapUtf16("ab\xF0\x9F\x9A\x9A" "c", 3), (std::vector<std::string>{"ab", "\xF0\x9F\x9A\x9A" "c"}));
    EXPECT_EQ(WrapUtf16("一\n二三", 5), (std::vector<std::string>{"一", "二三"}));
    // A character wider than the limit still gets a line.
    EXPECT_EQ(WrapUtf16("\xF0\x9F\x9A\x9A", 1), (std::vector<std::string>{"\xF0\x9F\x9A\x9A"}));
}

}  // namespace text_length_test
