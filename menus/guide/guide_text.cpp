/*
 * Copies the text one code point at a time while counting the characters since the last white
 * space or inserted break. Reaching kRunLength inserts a break and starts the count again.
 */
#include "menus/guide/guide_text.h"

#include "platform/text/font_metrics.h"

namespace GuideText {

namespace {

bool IsSpace(char32_t c) {
    switch (c) {
        case U' ': case U'\t': case U'\n': case U'\r': case U'\v': case U'\f':
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

}  // namespace

std::string Wrap(std::string_view text) {
    std::string out;
    // Room for the breaks: 15 Chinese characters are 45 bytes and reserve 5 more, enough for one
    // break of 2.
    out.reserve(text.size() + text.size() / 8);
    int run = 0;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        const char32_t c = Platform::NextCodePoint(text, i);
        if (i == start) ++i;  // never stall on a byte the reader refuses
        out.append(text.substr(start, i - start));
        if (IsSpace(c)) {
            // White space starts a new run, so short words separated by spaces get no break at
            // all.
            run = 0;
            continue;
        }
        if (++run == kRunLength) {
            out += "\r\n";
            run = 0;
        }
    }
    // A text of 30 characters gets breaks after 15 and 30, and the second is removed here. A
    // "\r\n" that ended the input goes the same way.
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0) out.resize(out.size() - 2);
    return out;
}

}  // namespace GuideText
