#pragma once
// The one reader of numbers from design tables, JSON assets and stored
// records. A value that is not a number, is not finite (NaN, infinities) or
// lies outside the target type's range is refused: the reader answers the
// field's default and writes one error line naming the file, the row or key,
// what was found and the default used. Nothing out of range is ever
// converted (a double beyond int is never cast to int).
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

// Where a number comes from, for the log line: the file ("world/maps/default",
// "prefs.db") and the row, key or field within it ("chunck 12 position").
struct NumberSource {
    std::string_view file;
    std::string_view where;
};

// T is int, int64_t, float or double.
template <class T>
T CheckedNumber(double value, T fallback, const NumberSource& from);
// A whole number for an integer T (a decimal with no fraction is accepted),
// any decimal for a floating T.
template <class T>
T CheckedNumber(std::string_view text, T fallback, const NumberSource& from);
template <class T>
T CheckedNumber(const std::string& text, T fallback, const NumberSource& from) {
    return CheckedNumber<T>(std::string_view(text), fallback, from);
}
// A JSON number (a bool, text, null or anything else is refused too).
template <class T>
T CheckedNumber(const nlohmann::json& value, T fallback, const NumberSource& from);

// True when value is finite and, for an integer T, whole and within T.
template <class T>
bool FitsNumber(double value);

}  // namespace Platform
