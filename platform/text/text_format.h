#pragma once
// Text formatting and number parsing with the invariant-culture rules that
// the stored records and design tables are written in: '.' decimal point,
// ',' group separator, "NaN", "Infinity", "-Infinity", "True" / "False".
// The texts must match those rules to the character, saved games depend on it.
//
// Composite formats: "{0}", "{1,5}" / "{1,-5}" (right / left aligned in a
// field), "{0:fmt}", "{{" and "}}" for the braces themselves.
//
// Number formats: the standard ones ("C", "D", "E", "F", "G", "N", "P", "R",
// "X", each with an optional precision of up to two digits) and custom ones
// built from '0', '#', '.', ',', '%', '‰', "E0" / "E+0" / "E-0", quoted
// literals, '\' escapes and ';' sections (positive;negative;zero).
//
// Rounding: a float first becomes its 7-significant-digit decimal, a double
// its 15-digit one (each rounded half away from zero from the exact binary
// value); the requested precision is then applied to that decimal, again
// half away from zero. A result that rounds to zero never shows a '-'.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform {

// A malformed composite or number format, a hole without an argument, or a
// text that is not a number.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number text whose value does not fit the requested type.
class OverflowException : public FormatException {
public:
    using FormatException::FormatException;
};

// One argument of a composite format. Holds a number, a flag, a character or
// a text; a value with a ToString() member is held as its text. Text
// arguments given as views or C strings are referenced, not copied: a
// FormatArg lives no longer than the call it is made for.
class FormatArg {
public:
    enum class Kind { Int32, Int64, UInt32, UInt64, Single, Double, Boolean, Char, Text };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            i_ = static_cast<int64_t>(value);
        } else {
            kind_ = sizeof(T) <= 4 ? Kind::UInt32 : Kind::UInt64;
            u_ = static_cast<uint64_t>(value);
        }
    }
    FormatArg(bool value) : kind_(Kind::Boolean), b_(value) {}
    FormatArg(char value) : kind_(Kind::Char), c_(value) {}
    FormatArg(float value) : kind_(Kind::Single), f_(value) {}
    FormatArg(double value) : kind_(Kind::Double), d_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    template <class T>
        requires(!std::same_as<T, FormatArg>) && requires(const T& t) {
            { t.ToString() } -> std::convertible_to<std::string>;
        }
    FormatArg(const T& value) : kind_(Kind::Text), owned_(value.ToString()), owns_(true) {}

    Kind kind() const { return kind_; }
    // The value's text under a format ("" = the default text). Formats apply
    // to numbers only; flags, characters and texts ignore them. Throws
    // FormatException for a format that does not suit the number.
    std::string ToString(std::string_view format = {}) const;

private:
    Kind kind_ = Kind::Int32;
    union {
        int64_t i_ = 0;
        uint64_t u_;
        float f_;
        double d_;
        bool b_;
        char c_;
    };
    std::string_view text_;
    std::string owned_;
    bool owns_ = false;
};

// The composite format filled from a list of arguments.
std::string FormatList(std::string_view composite, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view composite, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(composite, list);
}

// The text of one value, optionally under a number format: ToString(0.1f) is
// "0.1", ToString(true) is "True", ToString(1234567, "N0") is "1,234,567".
inline std::string ToString(const FormatArg& value, std::string_view format = {}) {
    return value.ToString(format);
}

// Whole numbers: optional white space around, one optional leading sign,
// ASCII digits only. Parse* throw FormatException for a text that is not a
// number and OverflowException for one out of range; TryParse* answer false
// and leave out untouched.
bool TryParseInt(std::string_view s, int& out);
int ParseInt(std::string_view s);
bool TryParseLong(std::string_view s, long long& out);
long long ParseLong(std::string_view s);

// Decimals: optional white space around, one optional leading sign, digits
// with optional ',' group separators before an optional '.', an optional
// exponent (e or E, optional sign, digits); or exactly "NaN", "Infinity" or
// "-Infinity". Rounds to the nearest value of the type; a value beyond the
// type's range is an overflow.
bool TryParseFloat(std::string_view s, float& out);
float ParseFloat(std::string_view s);
bool TryParseDouble(std::string_view s, double& out);
double ParseDouble(std::string_view s);

}  // namespace Platform
