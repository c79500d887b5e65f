/*
 * Steps through UTF-8 one character at a time, with NextChar supplying both the bytes to skip and
 * the UTF-16 units to count, for measuring and for wrapping.
 */
#include "platform/text/text_length.h"

namespace Platform {

namespace {
// The byte length of the character starting at text[i] (1 for a malformed
// byte) and its UTF-16 units.
void NextChar(std::string_view text, size_t i, size_t& bytes, size_t& units) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) n = 1;
    // Setting n to 1 also ends the loop, so a bad continuation byte makes the lead byte count
    // alone and reading resumes at the byte after it.
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) n = 1;
    bytes = n;
    units = n == 4 ? 2 : 1;
}
}  // namespace

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        size_t b = 0, u = 0;
        NextChar(text, i, b, u);
        units += u;
        i += b;
    }
    return units;
}

std::vector<std::string> WrapUtf16(std::string_view text, size_t maxUnits) {
    std::vector<std::string> lines(1);
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
        size_t b = 0, u = 0;
        NextChar(text, i, b, u);
        if (text[i] == '\n') {
            lines.emplace_back();
            width = 0;
        } else {
            // The break waits for a character that does not fit, so with maxUnits 3 a newline
            // right after "abc" adds no extra empty line.
            if (maxUnits > 0 && width > 0 && width + u > maxUnits) {
                lines.emplace_back();
                width = 0;
            }
            lines.back().append(text.substr(i, b));
            width += u;
        }
        i += b;
    }
    return lines;
}

}  // namespace Platform
