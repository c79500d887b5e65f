#pragma once
// The tutorial's line breaking: after every run of 15 characters that are
// not white space comes a line break ("\r\n"), and a break left at the very
// end is dropped. Chinese lines therefore break every 15 characters.
// Characters are whole code points: a break never falls inside one.
#include <string>
#include <string_view>

namespace GuideText {

inline constexpr int kRunLength = 15;

std::string Wrap(std::string_view text);

}  // namespace GuideText
