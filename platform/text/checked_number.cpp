/*
 * Turns a double, a text or a JSON value into the wanted number type, or logs one error and
 * answers the fallback. Each overload brings its input to a whole number or a double and checks
 * the range before the cast, because casting an out-of-range double to an integer is undefined.
 * Whole numbers stay integers as long as possible, since a double is exact only up to 2^53.
 */
#include "platform/text/checked_number.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "platform/core/debug.h"
#include "platform/text/text_format.h"

namespace Platform {
namespace {

template <class T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, int>) return "a 32-bit whole number";
    else if constexpr (std::is_same_v<T, int64_t>) return "a 64-bit whole number";
    else if constexpr (std::is_same_v<T, float>) return "a single-precision number";
    else return "a double-precision number";
}

std::string Text(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    return buffer;
}

template <class T>
std::string DefaultText(T v) {
    if constexpr (std::is_integral_v<T>) return std::to_string(v);
    else return Text(static_cast<double>(v));
}

template <class T>
T Refuse(std::string_view found, T fallback, const NumberSource& from) {
    std::string line(from.file);
    if (!from.where.empty()) line += ", " + std::string(from.where);
    line += ": " + std::string(found) + " is not " + TypeName<T>() + " (finite and within range); using the default " +
            DefaultText(fallback);
    Debug::LogError(line);
    return fallback;
}

}  // namespace

template <class T>
bool FitsNumber(double value) {
    if (!std::isfinite(value)) return false;
    if constexpr (std::is_integral_v<T>) {
        // Both bounds are exact in a double: -2^31 / 2^31, -2^63 / 2^63.
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
        // Taken from the lower bound because the largest int64_t has no exact double and would
        // round up to 2^63. The upper bound is therefore exclusive: for int, 2147483647.0 fits and
        // 2147483648.0 does not.
        constexpr double hi = -lo;
        return value == std::trunc(value) && value >= lo && value < hi;
    } else {
        return std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max());
    }
}

template <class T>
T CheckedNumber(double value, T fallback, const NumberSource& from) {
    if (!FitsNumber<T>(value)) return Refuse(Text(value), fallback, from);
    return static_cast<T>(value);
}

template <class T>
T CheckedNumber(std::string_view text, T fallback, const NumberSource& from) {
    if constexpr (std::is_integral_v<T>) {
        // Tried before the double path, which would turn 9007199254740993 into 9007199254740992.
        long long whole = 0;
        if (TryParseLong(text, whole)) {
            if (whole >= std::numeric_limits<T>::min() && whole <= std::numeric_limits<T>::max())
                return static_cast<T>(whole);
            return Refuse("\"" + std::string(text) + "\"", fallback, from);
        }
    }
    // For an integer T this is reached only when TryParseLong did not take the text; a value with
    // a fraction, such as 3.5, is then refused by FitsNumber.
    double value = 0.0;
    if (!TryParseDouble(text, value) || !FitsNumber<T>(value)) return Refuse("\"" + std::string(text) + "\"", fallback, from);
    return static_cast<T>(value);
}

template <class T>
T CheckedNumber(const nlohmann::json& value, T fallback, const NumberSource& from) {
    if (value.is_number_integer()) {
        // is_number_integer is true for unsigned values too, so they are split off first: read as
        // int64_t, a value of 2^63 or more would turn negative.
        if (value.is_number_unsigned()) {
            const auto u = value.get<uint64_t>();
            if constexpr (std::is_integral_v<T>) {
                if (u <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(u);
                return Refuse(value.dump(), fallback, from);
            } else {
                // No range check is needed, as even 2^64 is far below the largest float; digits
                // beyond the type's precision are rounded.
                return static_cast<T>(u);
            }
        }
        const auto i = value.get<int64_t>();
        if constexpr (std::is_integral_v<T>) {
            if (i >= std::numeric_limits<T>::min() && i <= std::numeric_limits<T>::max()) return static_cast<T>(i);
            return Refuse(value.dump(), fallback, from);
        } else {
            return static_cast<T>(i);
        }
    }
    if (value.is_number_float()) return CheckedNumber<T>(value.get<double>(), fallback, from);
    return Refuse(value.is_discarded() ? std::string("nothing") : value.dump(), fallback, from);
}

// The templates are defined in this file, so other files can link only against the types
// instantiated here; a new T needs its own line below.
#define TG_CHECKED_NUMBER(T)                                                        \
    template bool FitsNumber<T>(double);                                            \
    template T CheckedNumber<T>(double, T, const NumberSource&);                    \
    template T CheckedNumber<T>(std::string_view, T, const NumberSource&);          \
    template T CheckedNumber<T>(const nlohmann::json&, T, const NumberSource&);
TG_CHECKED_NUMBER(int)
TG_CHECKED_NUMBER(int64_t)
TG_CHECKED_NUMBER(float)
TG_CHECKED_NUMBER(double)
#undef TG_CHECKED_NUMBER

}  // namespace Platform
