/*
 * Turns numbers, booleans, characters and text into strings by format string, and reads numbers
 * back from text. FormatList walks a composite text and calls FormatArg::ToString for each hole;
 * numeric kinds go on to FormatInteger or FormatFloating. There ParseStandard tells a standard
 * format from a custom one, and the value usually becomes a Number, a digit string with a decimal
 * scale, which StandardFormat or CustomFormat rounds and writes out. Reading goes through Read to
 * ReadInteger or ReadDecimal, which share the grammar in ReadNumber; TryRead turns a failure into
 * false, MustRead into an exception. The functions share only constants, so calls do not depend on
 * earlier ones.
 */
#include "platform/text/text_format.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <vector>

namespace Platform {
namespace {

// These three words are both written by FormatFloating and matched by ReadDecimal, so a change
// here alters output and accepted input together.
constexpr const char* kNaN = "NaN";
constexpr const char* kPositiveInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";
constexpr const char* kPerMille = "\xE2\x80\xB0";  // U+2030
constexpr const char* kCurrency = "\xC2\xA4";      // U+00A4, the invariant currency sign
constexpr int kGroupSize = 3;
constexpr int kDefaultDecimals = 2;  // "C", "F", "N" and "P" without a precision

// The plain precision is the default for "G" and the first try for "R". The wide one, 9 digits for
// a float and 17 for a double, is enough to tell any two values apart.
constexpr int kSinglePrecision = 7;
constexpr int kSingleWidePrecision = 9;
constexpr int kDoublePrecision = 15;
constexpr int kDoubleWidePrecision = 17;

// Being noreturn lets StandardFormat end in a throw without a return value after its switch.
[[noreturn]] void BadFormat(const char* what) { throw FormatException(what); }
[[noreturn]] void BadComposite() { BadFormat("Input string was not in a correct format."); }
[[noreturn]] void BadSpecifier() { BadFormat("Format specifier was invalid."); }

// Plain ASCII comparisons, so neither the locale nor bytes above 0x7F, which occur in UTF-8 text,
// can change the answer.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
// White space as the number reader knows it: space and \t \n \v \f \r.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal number as the formatter works on it: value = 0.digits x 10^scale.
struct Number {
    // 1234.5 is held as "12345" with scale 4, and 0.05 as "5" with scale -1. IsZero relies on zero
    // having no digits at all.
    std::string digits;  // significant digits, no leading or trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;
    int precision = 0;  // the type's default number of digits for "G"

    // The NUL past the end serves as the "no digits left" test: the writers put a '0' or stop when
    // they see it.
    char At(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
    bool IsZero() const { return digits.empty(); }
};

void StripTrailingZeros(std::string& d) {
    while (!d.empty() && d.back() == '0') d.pop_back();
}

// Keeps `pos` significant digits, rounding half away from zero on the digit
// string. A result of zero loses its sign and its scale.
void RoundNumber(Number& n, int pos) {
    // i becomes the smaller of pos and the digit count, and stays 0 when pos is negative.
    int i = 0;
    const int size = static_cast<int>(n.digits.size());
    while (i < pos && i < size) ++i;
    // With a negative pos, i is not equal to pos, so a value that far below the last kept place
    // drops to zero. With pos 0 the first digit still decides: 0.5 to no decimals becomes 1.
    if (i == pos && i < size && n.digits[i] >= '5') {
        while (i > 0 && n.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++n.digits[i - 1];
        } else {
            // Only nines were left of the cut, so the carry makes a new leading digit. 9.96 to two
            // digits: "996" with scale 1 becomes "1" with scale 2, which is 10.
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[i - 1] == '0') --i;
    }
    // Nothing survived the rounding. Clearing the sign here is what prints -0.004 under "F2" as
    // 0.00 and not as -0.00.
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    // Digits past i are dropped, not zeroed, which keeps the string free of trailing zeros.
    n.digits.resize(i);
}

// The first `count` significant digits of a finite value, rounded half away
// from zero from its exact binary value.
Number DecimalOf(double value, int count) {
    Number n;
    n.precision = count;
    n.negative = std::signbit(value);
    value = std::fabs(value);
    // Negative zero leaves here with its sign still set; RoundNumber or CustomFormat clears it
    // later.
    if (value == 0.0) return n;

    // Ten digits beyond the wanted count normally settle the rounding from this short print. The
    // largest count is 17, so 27 digits with point and exponent fit well within buf.
    constexpr int kExtra = 10;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", count + kExtra - 1, value);
    std::string d;
    const char* p = buf;
    d.push_back(*p++);
    if (*p == '.') ++p;
    while (IsDigit(*p)) d.push_back(*p++);
    // atoi takes the sign and digits after the 'e', so "e-05" gives -5.
    int exponent = std::atoi(p + 1);  // *p is 'e'

    bool up = false;
    const char next = d[count];
    if (next > '5') {
        up = true;
    } else if (next == '5') {
        // A 5 followed by zeros is either a true half or a tail just below it, such as
        // 4999999999996, that snprintf rounded up to it. Only the first may round up.
        bool restZero = true;
        for (size_t k = count + 1; k < d.size(); ++k) restZero = restZero && d[k] == '0';
        if (!restZero) {
            up = true;
        } else {
            // The printed tail may itself be rounded: look at the exact
            // expansion (a double has at most 767 significant digits).
            char exact[840];
            // One digit before the point and 799 after it make 800, more than any double needs, so
            // nothing is rounded here.
            std::snprintf(exact, sizeof exact, "%.*e", 799, value);
            up = exact[count + 1] >= '5';  // exact = "d.ddd...": digit k sits at k + 1
        }
    }
    d.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d[i] == '9') d[i--] = '0';
        // All kept digits were nines and are now zeros: "999" turns into "000" and then "100" with
        // the exponent one higher, so the length stays at count.
        if (i < 0) {
            d.insert(d.begin(), '1');
            d.pop_back();
            ++exponent;
        } else {
            ++d[i];
        }
    }
    StripTrailingZeros(d);
    n.digits = std::move(d);
    // The print has one digit before the point and Number has none, hence the extra one: 1234.5
    // prints with exponent 3 and gets scale 4.
    n.scale = exponent + 1;
    return n;
}

Number IntegerNumber(uint64_t magnitude, bool negative, int precision) {
    Number n;
    n.precision = precision;
    if (magnitude == 0) return n;
    n.negative = negative;
    n.digits = std::to_string(magnitude);
    // The scale has to be taken before the zeros are stripped: 1200 becomes "12" with scale 4.
    n.scale = static_cast<int>(n.digits.size());
    StripTrailingZeros(n.digits);
    return n;
}

double NumberToDouble(const Number& n) {
    if (n.IsZero()) return 0.0;
    // Writes the value as a whole number times a power of ten, so "12345" with scale 4 becomes
    // "12345e-1". FormatFloating uses the result to test whether "R" needs more digits.
    const std::string text = n.digits + "e" + std::to_string(n.scale - static_cast<int>(n.digits.size()));
    const double v = std::strtod(text.c_str(), nullptr);
    return n.negative ? -v : v;
}

// Pads the exponent with zeros to minDigits but does not cut longer ones: value 5 with three
// digits and a plus sign gives "E+005".
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    const std::string d = std::to_string(value);
    if (static_cast<int>(d.size()) < minDigits) out.append(minDigits - d.size(), '0');
    out += d;
}

// Integer part, then `decimals` digits after the point.
void AppendFixed(std::string& out, const Number& n, int decimals, bool grouped) {
    int digPos = n.scale;
    size_t di = 0;
    if (digPos > 0) {
        std::string whole;
        // Zeros stripped from the digit string come back here: "12" with scale 4 writes 1200.
        for (int k = 0; k < digPos; ++k) whole += n.At(di) ? n.digits[di++] : '0';
        if (grouped) {
            const int len = static_cast<int>(whole.size());
            for (int k = 0; k < len; ++k) {
                // A comma goes where a multiple of three digits remains: in "1234" that is before
                // k = 1, with three left.
                if (k > 0 && (len - k) % kGroupSize == 0) out += ',';
                out += whole[k];
            }
        } else {
            out += whole;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale stands for zeros between the point and the first digit. They are capped
        // at `decimals`, so a tiny value does not widen the output.
        if (digPos < 0) {
            const int zeros = std::min(-digPos, decimals);
            out.append(zeros, '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += n.At(di) ? n.digits[di++] : '0';
    }
}

// `digits` counts the digit before the point too, so 1 writes no point. 1234.5 rounded to three
// digits gives "1.23E+003".
void AppendScientific(std::string& out, const Number& n, int digits, char expChar) {
    size_t di = 0;
    out += n.At(di) ? n.digits[di++] : '0';
    if (digits != 1) out += '.';
    while (--digits > 0) out += n.At(di) ? n.digits[di++] : '0';
    // Zero has no meaningful scale, so its exponent is written as 0 and not as -1.
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int digits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // Scientific form starts above `digits` integer places or below scale -3: 0.0001 has scale -3
    // and stays "0.0001", while 0.00001 has scale -4 and becomes "1E-05".
    if (digPos > digits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t di = 0;
    if (digPos > 0) {
        do {
            out += n.At(di) ? n.digits[di++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point appears only when fraction digits or leading fraction zeros follow it, so whole
    // values end without one.
    if (n.At(di) || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (n.At(di)) out += n.digits[di++];
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// The standard formats that work on a decimal number.
std::string StandardFormat(Number n, char fmt, int digits) {
    std::string out;
    switch (Upper(fmt)) {
        case 'C':
            if (digits < 0) digits = kDefaultDecimals;
            // Integer places plus decimals gives the significant digits to keep: 1234.5678 has
            // scale 4, so two decimals keep six digits.
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '(';
            out += kCurrency;
            AppendFixed(out, n, digits, true);
            if (n.negative) out += ')';
            return out;
        case 'F':
            if (digits < 0) digits = kDefaultDecimals;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            AppendFixed(out, n, digits, false);
            return out;
        case 'N':
            if (digits < 0) digits = kDefaultDecimals;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            AppendFixed(out, n, digits, true);
            return out;
        case 'E':
            if (digits < 0) digits = 6;
            // The precision of "E" counts decimals only; the digit before the point is added
            // because the helpers count all digits.
            ++digits;
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendScientific(out, n, digits, fmt == 'e' ? 'e' : 'E');
            return out;
        case 'G':
            // "G0" counts as no precision and takes the type's default.
            if (digits < 1) digits = n.precision;
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendGeneral(out, n, digits, fmt == 'g' ? 'e' : 'E');
            return out;
        case 'P':
            if (digits < 0) digits = kDefaultDecimals;
            // Multiplies by 100 by moving the scale, with no arithmetic on the digits: 0.125 goes
            // from scale 0 to 2 and prints as "12.50 %". For zero, RoundNumber sets the scale back
            // to 0.
            n.scale += 2;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            AppendFixed(out, n, digits, true);
            out += " %";
            return out;
        default:
            BadSpecifier();
    }
}

// NUL past the end lets the scanners look ahead one or two characters without their own bounds
// checks.
char FormatAt(std::string_view f, size_t i) { return i < f.size() ? f[i] : '\0'; }
bool IsPerMille(std::string_view f, size_t i) {
    return FormatAt(f, i) == '\xE2' && FormatAt(f, i + 1) == '\x80' && FormatAt(f, i + 2) == '\xB0';
}

// Start of section 0 (positive), 1 (negative) or 2 (zero) of a custom
// format; the first section when the asked one is missing or empty.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t i = 0;
    for (;;) {
        if (i >= f.size()) return 0;
        const char ch = f[i++];
        switch (ch) {
            case '\'':
            case '"':
                while (i < f.size() && f[i++] != ch) {
                }
                break;
            case '\\':
                if (i < f.size()) ++i;
                break;
            case ';':
                if (--section != 0) break;
                // Directly followed by another ';' the section is empty, and the first one is used
                // instead: in "0;;x" a negative value takes "0".
                if (i < f.size() && f[i] != ';') return i;
                return 0;
            default:
                break;
        }
    }
}

// Works in two passes over the chosen section: the first counts placeholders and settles scaling
// and rounding, the second writes. Both must skip quotes, escapes and exponent marks in the same
// way, or the counted positions no longer fit the written ones.
std::string CustomFormat(Number n, std::string_view f) {
    size_t section = FindSection(f, n.IsZero() ? 2 : n.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
    bool scientific, thousandSeps;
    // Runs a second time only when rounding gives zero and the zero section is a different one. n
    // is zero by then, so the second run ends in the break.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        // The maximum means that no '0' placeholder has been seen.
        firstDigit = std::numeric_limits<int>::max();
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        size_t i = section;
        while (i < f.size() && f[i] != ';') {
            const char ch = f[i++];
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    if (firstDigit == std::numeric_limits<int>::max()) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a placeholder and before the point; elsewhere it
                    // has no effect.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            // An earlier comma had placeholders after it, so it stood between
                            // digits and asks for grouping.
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (i < f.size() && f[i++] != ch) {
                    }
                    break;
                case '\\':
                    if (i < f.size()) ++i;
                    break;
                case 'E':
                case 'e':
                    // The letter is an exponent mark only with a '0' behind it, directly or after
                    // a sign. Its zeros are consumed here so they are not counted as digit
                    // placeholders.
                    if (FormatAt(f, i) == '0' ||
                        ((FormatAt(f, i) == '+' || FormatAt(f, i) == '-') && FormatAt(f, i + 1) == '0')) {
                        do {
                            ++i;
                        } while (FormatAt(f, i) == '0');
                        scientific = true;
                    }
                    break;
                default:
                    if (ch == '\xE2' && IsPerMille(f, i - 1)) {
                        scaleAdjust += 3;
                        // i is already past the first of the three UTF-8 bytes, so two remain.
                        i += 2;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point, or at the end when there is none, each divide by
            // 1000: "0,," shows 5000000 as 5. In "#,##0" the comma stands at 1 and the point at 4,
            // so it means grouping.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!n.IsZero()) {
            n.scale += scaleAdjust;
            // Scientific output keeps one digit per placeholder. Otherwise the integer places plus
            // the decimals of the format are kept: 12.345 under "0.00" keeps 2 + 3 - 1 = 4 digits
            // and becomes 12.35.
            RoundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.IsZero()) {
                // A value that rounds away is shown as a zero: -0.001 under "0.0;(0.0);zero"
                // starts in the second section and ends up as "zero".
                const size_t zero = FindSection(f, 2);
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // Both now count from the point: firstDigit is the number of integer places that must be
    // filled, lastDigit the required decimals as a negative number. "#00.0#" gives 2 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place about to be written, counting down to 1 before the point and from 0
        // after it. adjust compares the value's integer places with the format's: 5 under "000"
        // gives 1 - 3 = -2, two places without a digit of their own.
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }

    // Where group separators go, counted in digits left of the point.
    std::vector<int> separators;
    if (thousandSeps) {
        // A negative adjust takes off places that have no digit. Required zeros are still grouped
        // through firstDigit: 5 under "0,000" gives "0,005".
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int group = kGroupSize; numDigits > group; group += kGroupSize) separators.push_back(group);
    }
    // Starts at the largest group because digits are written from the left; 1234567 uses 6 and
    // then 3.
    int separator = static_cast<int>(separators.size()) - 1;

    std::string out;
    // A negative section of its own is expected to show the sign itself, so the minus is added
    // only for the first section.
    if (n.negative && section == 0) out += '-';
    size_t di = 0;
    bool decimalWritten = false;
    auto digitWritten = [&] {
        // Has to run after a digit is written and before digPos is lowered: a digit at place 4
        // leaves three to come, so the comma follows it.
        if (thousandSeps && digPos > 1 && separator >= 0 && digPos == separators[separator] + 1) {
            out += ',';
            --separator;
        }
    };

    size_t i = section;
    while (i < f.size() && f[i] != ';') {
        const char ch = f[i++];
        // The point is included so that a format without integer placeholders still shows the
        // integer part: 12.5 under ".00" gives "12.50".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // Digits beyond the format's integer places go out before the first placeholder.
            while (adjust > 0) {
                out += n.At(di) ? n.digits[di++] : '0';
                digitWritten();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                if (adjust < 0) {
                    ++adjust;
                    // The value has no digit for this place, so it is a zero if a '0' at or left
                    // of it requires one, and nothing otherwise.
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros are written up to the last '0' placeholder;
                    // the '#' places after it stay empty.
                    c = n.At(di) ? n.digits[di++] : (digPos > lastDigit ? '0' : '\0');
                }
                if (c) {
                    out += c;
                    digitWritten();
                }
                --digPos;
                break;
            }
            case '.':
                // Only the first point, reached when the integer places are done, can be written.
                if (digPos != 0 || decimalWritten) break;
                // Needs a required decimal or a digit still to come: under "0.##", 5 gives "5" and
                // 5.25 gives "5.25".
                if (lastDigit < 0 || (decimalPos < digitCount && n.At(di))) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i < f.size() && f[i] != ch) out += f[i++];
                if (i < f.size()) ++i;
                break;
            case '\\':
                if (i < f.size()) out += f[i++];
                break;
            case 'E':
            case 'e':
                if (scientific) {
                    bool positiveSign = false;
                    int minDigits = 0;
                    // Here i already stands on the first zero, which the loop below steps over, so
                    // it is counted now. After a sign the loop meets that zero itself.
                    if (FormatAt(f, i) == '0') {
                        ++minDigits;
                    } else if (FormatAt(f, i) == '+' && FormatAt(f, i + 1) == '0') {
                        positiveSign = true;
                    } else if (FormatAt(f, i) == '-' && FormatAt(f, i + 1) == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (FormatAt(f, ++i) == '0') ++minDigits;
                    if (minDigits > 10) minDigits = 10;
                    // The integer placeholders take up part of the scale: 1234.5 under "0.00E+00"
                    // has scale 4 and one such place, so the exponent is 3 and the text
                    // "1.23E+03".
                    AppendExponent(out, n.IsZero() ? 0 : n.scale - decimalPos, ch, minDigits, positiveSign);
                    // Makes a later exponent mark in the same section plain text, copied with its
                    // sign and zeros so that those are not taken for placeholders.
                    scientific = false;
                } else {
                    out += ch;
                    if (FormatAt(f, i) == '+' || FormatAt(f, i) == '-') out += f[i++];
                    while (FormatAt(f, i) == '0') out += f[i++];
                }
                break;
            default:
                if (ch == '\xE2' && IsPerMille(f, i - 1)) {
                    out += kPerMille;
                    i += 2;
                } else {
                    out += ch;
                }
                break;
        }
    }
    return out;
}

// A standard format is one ASCII letter with an optional precision of up to
// two digits; anything else is a custom format. An empty format is "G".
bool ParseStandard(std::string_view format, char& fmt, int& digits) {
    if (format.empty()) {
        fmt = 'G';
        digits = -1;
        return true;
    }
    if (!IsAsciiLetter(format[0])) return false;
    size_t p = 1;
    int n = -1;
    if (p < format.size() && IsDigit(format[p])) {
        n = format[p++] - '0';
        while (p < format.size() && IsDigit(format[p])) {
            n = n * 10 + (format[p++] - '0');
            // Stops once two significant digits are read. "F100" therefore has a character left
            // over and becomes a custom format, while "F005" passes with precision 5.
            if (n >= 10) break;
        }
    }
    if (p != format.size()) return false;
    fmt = format[0];
    digits = n;
    return true;
}

// `bits` is the two's complement pattern and is used only for "X"; the other formats work on
// magnitude and sign.
std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t bits, int precision,
                          std::string_view format) {
    char fmt = 0;
    int digits = -1;
    if (ParseStandard(format, fmt, digits)) {
        const char up = Upper(fmt);
        // Plain "G" and "D" write every digit with no rounding or exponent. "G" with a precision
        // goes on to StandardFormat and may turn scientific.
        if ((up == 'G' && digits < 1) || up == 'D') {
            std::string d = std::to_string(magnitude);
            // The minus sign is not part of the width: -5 under "D3" gives "-005".
            if (static_cast<int>(d.size()) < digits) d.insert(0, digits - d.size(), '0');
            return negative ? "-" + d : d;
        }
        if (up == 'X') {
            const char* hex = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            std::string d;
            // Runs at least once, so zero gives "0" and not an empty text.
            do {
                d.insert(d.begin(), hex[bits & 0xF]);
                bits >>= 4;
            } while (bits != 0);
            if (static_cast<int>(d.size()) < digits) d.insert(0, digits - d.size(), '0');
            return d;
        }
        return StandardFormat(IntegerNumber(magnitude, negative, precision), fmt, digits);
    }
    return CustomFormat(IntegerNumber(magnitude, negative, precision), format);
}

std::string FormatFloating(double value, bool single, std::string_view format) {
    char fmt = 0;
    int digits = -1;
    const bool standard = ParseStandard(format, fmt, digits);
    const char up = standard ? Upper(fmt) : '\0';
    const int basePrecision = single ? kSinglePrecision : kDoublePrecision;
    const int widePrecision = single ? kSingleWidePrecision : kDoubleWidePrecision;

    // NaN and the infinities return before the format is used, so even an unknown specifier does
    // not throw for them.
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value < 0 ? kNegativeInfinity : kPositiveInfinity;

    if (up == 'R') {
        // The shortest of the two precisions that reads back as the same value.
        Number n = DecimalOf(value, basePrecision);
        const double back = NumberToDouble(n);
        // A float is compared after narrowing, because the parsed double seldom equals the widened
        // float bit for bit. The double 0.1 passes with 15 digits; 0.1 + 0.2 does not and is
        // written as 0.30000000000000004.
        const bool same = single ? static_cast<float>(back) == static_cast<float>(value) : back == value;
        if (!same) n = DecimalOf(value, widePrecision);
        return StandardFormat(n, fmt == 'r' ? 'g' : 'G', n.precision);
    }
    int precision = basePrecision;
    // "E" has one digit more than its precision, so "E14" still fits 15 digits and "E15" takes the
    // wide count. "G" counts all its digits and so compares without the minus one.
    if (up == 'E' && digits > basePrecision - 1) precision = widePrecision;
    if (up == 'G' && digits > basePrecision) precision = widePrecision;
    // The other formats work from these digits only, so places beyond them are filled with zeros:
    // 0.1 under "F20" shows a 1 and nineteen zeros.
    Number n = DecimalOf(value, precision);
    if (standard) return StandardFormat(std::move(n), fmt, digits);
    return CustomFormat(std::move(n), format);
}

// Skips UTF-8 continuation bytes, 10xxxxxx in binary, so FormatList pads by characters and not by
// bytes.
size_t CodePoints(std::string_view s) {
    size_t count = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// ---------------------------------------------------------------------------
// Number reading
// ---------------------------------------------------------------------------

struct NumberText {
    bool negative = false;
    std::string digits;  // significant digits, no leading or trailing zeros
    int scale = 0;       // value = 0.digits x 10^scale
};

constexpr size_t kMaxKeptDigits = 800;  // beyond these a digit cannot change the nearest double

// The invariant number grammar; `decimal` adds the point, group separators
// and the exponent. False when the text is not a number of that form.
bool ReadNumber(std::string_view s, bool decimal, NumberText& num) {
    size_t p = 0;
    // A NUL inside the text looks the same as the end, so places where that matters also check p.
    auto ch = [&] { return p < s.size() ? s[p] : '\0'; };

    bool sign = false;
    for (;;) {
        const char c = ch();
        // White space is accepted only before the sign: "- 5" leaves the loop at the space and
        // fails for lack of a digit.
        if (!sign && p < s.size() && IsWhite(c)) {
            ++p;
        } else if (!sign && (c == '+' || c == '-')) {
            sign = true;
            num.negative = c == '-';
            ++p;
        } else {
            break;
        }
    }

    bool digitsSeen = false, decimalSeen = false, nonZero = false;
    // With `decimal` set, commas after the first digit and before the point are skipped without
    // checking group sizes, so "1,2,3" reads as 123.
    for (;; ++p) {
        const char c = ch();
        if (IsDigit(c) && p < s.size()) {
            digitsSeen = true;
            if (c != '0' || nonZero) {
                if (num.digits.size() < kMaxKeptDigits) num.digits += c;
                // Counts integer digits even when the digit itself is no longer kept, so the size
                // of a very long number stays right.
                if (!decimalSeen) ++num.scale;
                nonZero = true;
            } else if (decimalSeen) {
                // Zeros between the point and the first other digit lower the scale: "0.05" gives
                // "5" with scale -1.
                --num.scale;
            }
        } else if (decimal && !decimalSeen && c == '.') {
            decimalSeen = true;
        } else if (decimal && digitsSeen && !decimalSeen && c == ',') {
        } else {
            break;
        }
    }
    if (!digitsSeen) return false;

    if (decimal && (ch() == 'e' || ch() == 'E')) {
        const size_t mark = p++;
        bool negativeExponent = false;
        if (ch() == '+') {
            ++p;
        } else if (ch() == '-') {
            ++p;
            negativeExponent = true;
        }
        if (IsDigit(ch())) {
            int exponent = 0;
            do {
                exponent = exponent * 10 + (ch() - '0');
                ++p;
                // Caps the exponent before it can overflow an int and steps over its remaining
                // digits.
                if (exponent > 1000) {
                    exponent = 9999;
                    while (IsDigit(ch())) ++p;
                }
            } while (IsDigit(ch()));
            num.scale += negativeExponent ? -exponent : exponent;
        } else {
            // An 'e' without digits is given back as unread, and the check for the end of the text
            // then refuses inputs such as "1e".
            p = mark;
        }
    }
    while (p < s.size() && IsWhite(s[p])) ++p;
    while (p < s.size() && s[p] == '\0') ++p;  // trailing NULs are tolerated
    if (p != s.size()) return false;

    StripTrailingZeros(num.digits);
    // "-0.00" reads as plain zero, without sign or scale.
    if (!nonZero) {
        num.scale = 0;
        num.negative = false;
    }
    return true;
}

enum class ReadResult { Ok, NotANumber, Overflow };

template <class T>
ReadResult ReadInteger(std::string_view s, T& out) {
    NumberText num;
    if (!ReadNumber(s, false, num)) return ReadResult::NotANumber;
    if (num.digits.empty()) {
        out = 0;
        return ReadResult::Ok;
    }
    // Nineteen digits fit in 64 unsigned bits whatever they are, so the loop below cannot wrap.
    if (num.scale > 19) return ReadResult::Overflow;
    // Zeros stripped by ReadNumber are put back through the scale: "12" with scale 4 gives 1200.
    uint64_t magnitude = 0;
    for (int k = 0; k < num.scale; ++k)
        magnitude = magnitude * 10 + (k < static_cast<int>(num.digits.size()) ? num.digits[k] - '0' : 0);
    // The negative range reaches one further, so -2147483648 is accepted for an int and 2147483648
    // is not.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (num.negative ? 1 : 0);
    if (magnitude > limit) return ReadResult::Overflow;
    // The subtraction is done unsigned, since the smallest value has no positive counterpart in T.
    out = num.negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    return ReadResult::Ok;
}

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
ReadResult ReadDecimal(std::string_view s, T& out) {
    NumberText num;
    if (!ReadNumber(s, true, num)) {
        // The three words must match exactly in case and sign once white space is trimmed;
        // "+Infinity" is refused.
        const std::string_view t = TrimWhite(s);
        if (t == kPositiveInfinity) {
            out = std::numeric_limits<T>::infinity();
        } else if (t == kNegativeInfinity) {
            out = -std::numeric_limits<T>::infinity();
        } else if (t == kNaN) {
            out = std::numeric_limits<T>::quiet_NaN();
        } else {
            return ReadResult::NotANumber;
        }
        return ReadResult::Ok;
    }
    if (num.digits.empty()) {
        out = 0;
        return ReadResult::Ok;
    }
    // Digits and a power of ten only: no decimal point, so no locale.
    const long long exponent = static_cast<long long>(num.scale) - static_cast<long long>(num.digits.size());
    const std::string text = num.digits + "e" + std::to_string(exponent);
    T value;
    // A float is read directly, since going through double would round twice.
    if constexpr (std::is_same_v<T, float>)
        value = std::strtof(text.c_str(), nullptr);
    else
        value = std::strtod(text.c_str(), nullptr);
    // Only values that are too large fail; "1e-999" reads as 0.
    if (std::isinf(value)) return ReadResult::Overflow;
    out = num.negative ? -value : value;
    return ReadResult::Ok;
}

// Text that is no number throws FormatException, a number out of range OverflowException. typeName
// brings its own article, as in "an Int32".
void ThrowOnFailure(ReadResult r, const char* typeName) {
    if (r == ReadResult::NotANumber) BadComposite();
    if (r == ReadResult::Overflow)
        throw OverflowException(std::string("Value was either too large or too small for ") + typeName + ".");
}

}  // namespace

// ---------------------------------------------------------------------------
// FormatArg and composite formats
// ---------------------------------------------------------------------------

std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
        case Kind::Int32:
        case Kind::Int64: {
            const bool negative = i_ < 0;
            // Negating as unsigned gives the right magnitude for the smallest value too, where
            // negating i_ itself would overflow.
            const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_);
            // Cutting an Int32 to 32 bits keeps the sign extension out of "X": -1 shows eight F
            // digits, not sixteen.
            const uint64_t bits = kind_ == Kind::Int32 ? static_cast<uint32_t>(i_) : static_cast<uint64_t>(i_);
            return FormatInteger(magnitude, negative, bits, kind_ == Kind::Int32 ? 10 : 19, format);
        }
        case Kind::UInt32:
            return FormatInteger(u_, false, u_, 10, format);
        case Kind::UInt64:
            return FormatInteger(u_, false, u_, 20, format);
        case Kind::Single:
            return FormatFloating(f_, true, format);
        case Kind::Double:
            return FormatFloating(d_, false, format);
        case Kind::Boolean:
            // Booleans, characters and text ignore the format string.
            return b_ ? "True" : "False";
        case Kind::Char:
            return std::string(1, c_);
        case Kind::Text:
            return std::string(owns_ ? std::string_view(owned_) : text_);
    }
    return {};
}

namespace {
// Copies the composite from pos into out up to the first single `stop`
// brace, which it leaves at pos, turning a doubled brace of either kind into
// one; a single brace of the other kind is a format error. False when the
// text ended first.
bool CopyEscaped(std::string_view composite, size_t& pos, char stop, std::string& out) {
    // FormatList calls this with '{' for literal text and with '}' for the format inside a hole.
    const char other = stop == '{' ? '}' : '{';
    while (pos < composite.size()) {
        const char ch = composite[pos++];
        if (ch == stop || ch == other) {
            if (pos < composite.size() && composite[pos] == ch) {
                ++pos;
            } else if (ch == stop) {
                // Steps back so that the caller finds the brace at pos and can tell it from the
                // end of the text.
                --pos;
                return true;
            } else {
                BadComposite();
            }
        }
        out += ch;
    }
    return false;
}
}  // namespace

// For example, "{0,6:F2}" with 3.14159 formats to "3.14" and is padded to six places with two
// spaces on the left.
std::string FormatList(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    const size_t len = composite.size();
    size_t pos = 0;
    for (;;) {
        // Literal text up to the next hole.
        if (!CopyEscaped(composite, pos, '{', out)) break;

        // A hole: {index[,alignment][:format]}
        ++pos;
        if (pos == len || !IsDigit(composite[pos])) BadComposite();
        size_t index = 0;
        char ch;
        // The limit stops a long run of digits from overflowing index; the check against
        // args.size() or the closing brace then rejects what is left.
        do {
            index = index * 10 + (composite[pos] - '0');
            if (++pos == len) BadComposite();
            ch = composite[pos];
        } while (IsDigit(ch) && index < 1000000);
        if (index >= args.size())
            throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");

        while (pos < len && (ch = composite[pos]) == ' ') ++pos;
        bool leftAlign = false;
        size_t width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && composite[pos] == ' ') ++pos;
            if (pos == len) BadComposite();
            ch = composite[pos];
            // A minus puts the padding on the right. It is no part of the width, which must still
            // start with a digit.
            if (ch == '-') {
                leftAlign = true;
                if (++pos == len) BadComposite();
                ch = composite[pos];
            }
            if (!IsDigit(ch)) BadComposite();
            do {
                width = width * 10 + (ch - '0');
                if (++pos == len) BadComposite();
                ch = composite[pos];
            } while (IsDigit(ch) && width < 1000000);
        }
        while (pos < len && (ch = composite[pos]) == ' ') ++pos;

        std::string format;
        if (ch == ':') {
            ++pos;
            // Doubled braces in the format become single ones here; text that ends before the
            // closing brace is an error.
            if (!CopyEscaped(composite, pos, '}', format)) BadComposite();
        }
        // Catches anything unexpected after the index or the alignment, such as a letter or a
        // digit beyond the limit.
        if (pos >= len || composite[pos] != '}') BadComposite();
        ++pos;

        const std::string text = args[index].ToString(format);
        const size_t shown = CodePoints(text);
        // A text longer than the width is written whole.
        const size_t pad = width > shown ? width - shown : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}

// ---------------------------------------------------------------------------
// Number reading
// ---------------------------------------------------------------------------

namespace {
// The one reading path of every public reader: whole numbers by the integer
// rules, the others by the decimal rules.
template <class T>
ReadResult Read(std::string_view s, T& v) {
    if constexpr (std::is_integral_v<T>)
        return ReadInteger(s, v);
    else
        return ReadDecimal(s, v);
}
template <class T>
bool TryRead(std::string_view s, T& out) {
    // Reads into a local, so the caller's variable keeps its value when the text is refused.
    T v = 0;
    if (Read(s, v) != ReadResult::Ok) return false;
    out = v;
    return true;
}
template <class T>
T MustRead(std::string_view s, const char* typeName) {
    T v = 0;
    ThrowOnFailure(Read(s, v), typeName);
    return v;
}
}  // namespace

bool TryParseInt(std::string_view s, int& out) { return TryRead(s, out); }
int ParseInt(std::string_view s) { return MustRead<int>(s, "an Int32"); }
bool TryParseLong(std::string_view s, long long& out) { return TryRead(s, out); }
long long ParseLong(std::string_view s) { return MustRead<long long>(s, "an Int64"); }
bool TryParseFloat(std::string_view s, float& out) { return TryRead(s, out); }
float ParseFloat(std::string_view s) { return MustRead<float>(s, "a Single"); }
bool TryParseDouble(std::string_view s, double& out) { return TryRead(s, out); }
double ParseDouble(std::string_view s) { return MustRead<double>(s, "a Double"); }

}  // namespace Platform
