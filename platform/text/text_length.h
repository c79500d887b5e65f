#pragma once
// Lengths of UTF-8 text as the UI counts them, and line wrapping that never
// splits a character.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// UTF-16 code units: one per character of the basic plane, two for a
// character beyond it. A malformed byte counts as one unit.
size_t Utf16Length(std::string_view text);

// The text broken into lines of at most maxUnits UTF-16 code units; line
// breaks in the text end a line; a character is never split (a character
// wider than maxUnits stands on its own line). maxUnits 0 gives the lines
// as they are.
std::vector<std::string> WrapUtf16(std::string_view text, size_t maxUnits);

}  // namespace Platform
