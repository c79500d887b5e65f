/*
 * Fixes the exact text that numbers, flags and strings turn into, and which texts parse back into
 * numbers. ToString covers default texts, standard specifiers and custom patterns; Format puts the
 * same formatting into numbered holes. Rounding works on a short decimal of the value, 7 digits
 * for a float and 15 for a double, with halves going away from zero. Bad formats throw
 * FormatException, while parsing comes in a throwing form and a Try form that reports failure by
 * its result.
 */
#include "platform/text/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace Platform;

namespace {

constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr float kNaNF = std::numeric_limits<float>::quiet_NaN();

// The actual text is held by value, so a result made inside a table stays alive until it is
// compared.
struct Named {
    const char* label;
    std::string actual;
    const char* expected;
};

// Every result is computed while the list is being built, so an exception from one row ends the
// test before any comparison. A wrong text fails only its own row, named by its label, and the
// rest are still checked.
void ExpectAll(std::initializer_list<Named> cases) {
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.label;
}

}  // namespace

// ---------------------------------------------------------------------------
// Default texts
// ---------------------------------------------------------------------------

TEST(TextFormatDefault, FloatsUseSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation holds from 0.0001 up to seven integer digits: 1234567 stays as it is, while
    // 12345678 needs an eighth digit and becomes 1.234568E+07. Trailing zeros are dropped and
    // negative zero loses its sign. Of the halves, 1234566.5 is the telling one, since rounding to
    // even would give 1234566.
    const Case cases[] = {
        {0.1f, "0.1"},          {1.0f / 3.0f, "0.3333333"}, {1e7f, "1E+07"},       {1e-5f, "1E-05"},
        {123456.7f, "123456.7"}, {-0.0f, "0"},              {kNaNF, "NaN"},        {kInfF, "Infinity"},
        {-kInfF, "-Infinity"},   {1234567.0f, "1234567"},    {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},     {100.0f, "100"},            {-2.5f, "-2.5"},       {3.14159265f, "3.141593"},
        {1.1f, "1.1"},           {0.0f, "0"},                {2.5e-10f, "2.5E-10"}, {-1e20f, "-1E+20"},
        // Exact binary halves at the eighth digit round away from zero.
        {1234566.5f, "1234567"}, {1234567.5f, "1234568"},  {-1234566.5f, "-1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.value), c.text) << c.text;
}

TEST(TextFormatDefault, DoublesUseFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // The sum 0.1 + 0.2 differs from 0.3 only at the 17th digit, so 15 digits hide the difference.
    // 123456789012345 has exactly 15 digits and stays plain; 1e15 has 16 and takes an exponent.
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1e-5, "1E-05"},
        {-0.0, "0"},
        {2.0 / 3.0, "0.666666666666667"},
        // 562949953421312.5 is exact in binary: a true half at the 16th digit.
        {562949953421312.5, "562949953421313"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToString(c.value), c.text) << c.text;
}

TEST(TextFormatDefault, IntegersFlagsCharsAndTexts) {
    // The type picks the text: a char prints as itself and not as its code, and 4294967295u would
    // read -1 if it passed through int. A string ignores any format given with it.
    ExpectAll({
        {"int", ToString(-42), "-42"},
        {"int min", ToString(std::numeric_limits<int>::min()), "-2147483648"},
        {"long long max", ToString(std::numeric_limits<long long>::max()), "9223372036854775807"},
        {"unsigned", ToString(4294967295u), "4294967295"},
        {"true", ToString(true), "True"},
        {"false", ToString(false), "False"},
        {"char", ToString('x'), "x"},
        {"text", ToString("abc"), "abc"},
        {"text ignores format", ToString(std::string("abc"), "F2"), "abc"},
    });
}

// ---------------------------------------------------------------------------
// Standard number formats
// ---------------------------------------------------------------------------

TEST(TextFormatStandard, Table) {
    // The digits after the letter mean decimals for F, N, P, C and E, minimum width for D and X,
    // and significant digits for G. X writes negatives at the width of their type, so -1 has 8
    // digits as int and 16 as long long. G takes an exponent once the decimal exponent reaches the
    // precision: 12345 under G2 has exponent 4, while 1234.5 under G4 has 3 and stays plain. 1.005
    // is slightly below that in binary, yet gives 1.01 because its short decimal is rounded. G9
    // and R show digits beyond the short decimal.
    ExpectAll({
        {"N0", ToString(1234567, "N0"), "1,234,567"},
        {"N", ToString(1234.5678, "N"), "1,234.57"},
        {"N1 negative", ToString(-1234.5, "N1"), "-1,234.5"},
        {"N small", ToString(12.0, "N2"), "12.00"},
        {"P", ToString(0.125, "P"), "12.50 %"},
        {"P1 negative", ToString(-0.125, "P1"), "-12.5 %"},
        {"P0", ToString(0.5f, "P0"), "50 %"},
        {"D3", ToString(5, "D3"), "005"},
        {"D3 negative", ToString(-5, "D3"), "-005"},
        {"D", ToString(-123, "D"), "-123"},
        {"X", ToString(255, "X"), "FF"},
        {"x4", ToString(255, "x4"), "00ff"},
        {"X of -1 int", ToString(-1, "X"), "FFFFFFFF"},
        {"X of -1 long", ToString(-1LL, "X"), "FFFFFFFFFFFFFFFF"},
        {"F2 of 1.005 double", ToString(1.005, "F2"), "1.01"},
        {"F2 of 1.005f", ToString(1.005f, "F2"), "1.01"},
        {"F0 half", ToString(2.5, "F0"), "3"},
        {"F0 negative half", ToString(-2.5, "F0"), "-3"},
        {"F1 rounds to zero", ToString(-0.01, "F1"), "0.0"},
        {"F default", ToString(1.5f, "F"), "1.50"},
        {"F2 int", ToString(123, "F2"), "123.00"},
        {"F1 float", ToString(2.25f, "F1"), "2.3"},
        {"F3 tiny", ToString(0.0004, "F3"), "0.000"},
        {"F10 float keeps 7 digits", ToString(0.1f, "F10"), "0.1000000000"},
        {"E", ToString(1234.5678, "E"), "1.234568E+003"},
        {"e2", ToString(1234.5678, "e2"), "1.23e+003"},
        {"E2 zero", ToString(0.0, "E2"), "0.00E+000"},
        {"E0 int", ToString(12345, "E0"), "1E+004"},
        {"E negative exponent", ToString(-0.00012, "E1"), "-1.2E-004"},
        {"G2 int", ToString(12345, "G2"), "1.2E+04"},
        {"G3", ToString(0.000123456, "G3"), "0.000123"},
        {"G4", ToString(123.456, "G4"), "123.5"},
        {"G4 no exponent", ToString(1234.5, "G4"), "1235"},
        {"G0 int", ToString(1234567890, "G0"), "1234567890"},
        {"g lower exponent", ToString(1e20, "g"), "1e+20"},
        {"G9 float", ToString(0.1f, "G9"), "0.100000001"},
        {"R float", ToString(0.1f, "R"), "0.1"},
        {"R double", ToString(0.1 + 0.2, "R"), "0.30000000000000004"},
        {"R double short", ToString(0.1, "R"), "0.1"},
        {"C", ToString(-1234.5, "C"), "(\xC2\xA4" "1,234.50)"},
        {"NaN under any format", ToString(kNaNF, "F2"), "NaN"},
        {"lower f", ToString(3.14159, "f3"), "3.142"},
    });
}

TEST(TextFormatStandard, RoundingWorksOnTheShortDecimal) {
    // 0.075f * 100 is 7.4999995 or so in binary, but its 7-digit decimal is 7.5.
    EXPECT_EQ(ToString(0.075f * 100.0f, "0.0"), "7.5");
    // The standard and custom formats must agree, so the same product is checked under both.
    EXPECT_EQ(ToString(0.075f * 100.0f, "F1"), "7.5");
    EXPECT_EQ(ToString(0.05f, "0.0"), "0.1");
    // Exact halves separate this rule from rounding to even, which would give 2 here and 0.12
    // below. The negative case shows that the rule mirrors around zero.
    EXPECT_EQ(ToString(2.5, "0"), "3");
    EXPECT_EQ(ToString(0.125f, "F2"), "0.13");
    EXPECT_EQ(ToString(-0.125f, "F2"), "-0.13");
}

TEST(TextFormatStandard, BadSpecifiersThrow) {
    // D and X take integers only, even when a floating value happens to be whole; R is the reverse
    // and refuses an int. Q is no specifier at all.
    EXPECT_THROW(ToString(1.5f, "D"), FormatException);
    EXPECT_THROW(ToString(1.5, "X2"), FormatException);
    EXPECT_THROW(ToString(3, "Q"), FormatException);
    EXPECT_THROW(ToString(3, "R"), FormatException);
}

// ---------------------------------------------------------------------------
// Custom number formats
// ---------------------------------------------------------------------------

TEST(TextFormatCustom, Table) {
    // 0 forces a digit, # shows one only where it is significant, so zero under #.## is empty. A
    // comma between digit places groups; at their end it divides by a thousand, so 1234567 under
    // "0," is 1234.567 and prints 1235. Sections are for positive, negative and zero. The negative
    // section supplies its own sign, an empty one falls back to the first with a minus, and -0.01
    // rounds to zero before it can use its negative section. E counts as an exponent only with
    // zeros after it.
    ExpectAll({
        {"0.0", ToString(3.14159, "0.0"), "3.1"},
        {"00.000 float", ToString(5.25f, "00.000"), "05.250"},
        {"#0.0 small", ToString(0.05f, "#0.0"), "0.1"},
        {"#0.0 large", ToString(1234.56, "#0.0"), "1234.6"},
        {"#.## zero", ToString(0, "#.##"), ""},
        {"#.## trims", ToString(1.5, "#.##"), "1.5"},
        {"000 negative", ToString(-5, "000"), "-005"},
        {"0 rounds to zero", ToString(-0.4, "0"), "0"},
        {"0.00 extra digits", ToString(123456, "0.00"), "123456.00"},
        {"grouping", ToString(1234567.891, "#,##0.00"), "1,234,567.89"},
        {"grouping short", ToString(12, "#,##0"), "12"},
        {"grouping padded", ToString(5, "0,000"), "0,005"},
        {"scaling by thousand", ToString(1234567, "0,"), "1235"},
        {"scaling by million", ToString(1234567890, "0,,"), "1235"},
        {"percent", ToString(0.256, "0%"), "26%"},
        {"per mille", ToString(0.0123, "0.0\xE2\x80\xB0"), "12.3\xE2\x80\xB0"},
        {"exponent E+00", ToString(12345.678, "0.00E+00"), "1.23E+04"},
        {"exponent e0", ToString(0.00012, "0.0e0"), "1.2e-4"},
        {"exponent E-0 positive", ToString(1500, "0E-0"), "2E3"},
        {"E without digits is text", ToString(5, "0 E"), "5 E"},
        {"quoted literal", ToString(5, "'#'0"), "#5"},
        {"double-quoted literal", ToString(5, "0\" kg\""), "5 kg"},
        {"escape", ToString(5, "\\#0"), "#5"},
        {"sections positive", ToString(1.5, "0.0;(0.0);zero"), "1.5"},
        {"sections negative", ToString(-1.5, "0.0;(0.0);zero"), "(1.5)"},
        {"sections zero", ToString(0, "0.0;(0.0);zero"), "zero"},
        {"negative rounds to zero", ToString(-0.01, "0.0;(0.0)"), "0.0"},
        {"empty negative section", ToString(-3, "0;;zero"), "-3"},
        {"letters are text", ToString(7, "abc0"), "abc7"},
        {"point after text", ToString(7, "No.0"), "No7.0"},
        {"chinese literals", ToString(3, "0时"), "3时"},
    });
}

// ---------------------------------------------------------------------------
// Composite formats
// ---------------------------------------------------------------------------

TEST(TextFormatComposite, Table) {
    // A hole is index, optional width, optional format. A positive width pads on the left, a
    // negative one on the right, and longer text is never cut. Width counts characters, not bytes:
    // the three-byte 时 in width 3 gets two spaces. Doubled braces stand for one, inside a format
    // too.
    ExpectAll({
        {"time", Format("{0:00}时{1:00}分{2:00}秒", 1, 2, 5), "01时02分05秒"},
        {"minutes and seconds", Format("{0:00}:{1:00.000}", 1, 5.5f), "01:05.500"},
        {"one decimal", Format("{0:F1}", 2.25f), "2.3"},
        {"vector text", Format("({0:F1}, {1:F1})", 1.0f, -0.04f), "(1.0, 0.0)"},
        {"repeated index", Format("{0}{1}{0}", ':', 2.5f), ":2.5:"},
        {"alignment", Format("{0,5}|{1,-5}|", 42, "ab"), "   42|ab   |"},
        {"alignment with format", Format("{0,6:F1}", 3.14159), "   3.1"},
        {"alignment counts characters", Format("{0,3}", "时"), "  时"},
        {"alignment narrower than text", Format("{0,2}", 12345), "12345"},
        {"escaped braces", Format("{{{0}}}", 7), "{7}"},
        {"escaped brace in format", Format("{0:0'}}'}", 7), "7}"},
        {"empty format", Format("{0:}", 1.5f), "1.5"},
        {"spaces around alignment", Format("{0 , 4 }", 1), "   1"},
        {"no holes", Format("plain"), "plain"},
        {"mixed types", Format("{0} {1} {2} {3}", true, 'c', std::string("s"), 3u), "True c s 3"},
        {"long and string_view", Format("{0}/{1}", 5L, std::string_view("v")), "5/v"},
        {"colour hex", Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", 255, 0, 16, "t"),
         "<color=#FF0010>t</color>"},
    });
}

TEST(TextFormatComposite, MalformedCompositesThrow) {
    // Each text is tried with a single argument, so {1} is well formed but points past the last
    // one. The others break the syntax: a hole left open, a stray brace, a missing or non-numeric
    // width, a bad index.
    const char* bad[] = {"{1}", "{0", "}", "{a}", "{0,}", "{0,x}", "{0:F2", "x{", "{-1}", "{0 x}"};
    for (const char* composite : bad) EXPECT_THROW(Format(composite, 1), FormatException) << composite;
    EXPECT_THROW(Format("{0}"), FormatException);
    // A specifier the argument's type refuses fails inside a hole just as it does in a direct
    // ToString call.
    EXPECT_THROW(Format("{0:D}", 1.5f), FormatException);
}

// ---------------------------------------------------------------------------
// Parsing
// ---------------------------------------------------------------------------

TEST(TextFormatParse, Integers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Accepted is one optional sign directly before ASCII digits, with white space allowed only
    // around the whole. Both int limits pass and one step beyond each fails. The minimum is
    // written as a subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"", false, 0},          {"1.5", false, 0},          {"1e3", false, 0},     {"0x10", false, 0},
        {"12a", false, 0},       {"1 2", false, 0},          {"+7", true, 7},       {" -3 ", true, -3},
        {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1},
        {"-2147483649", false, 0}, {"- 3", false, 0},        {"+-3", false, 0},     {"00012", true, 12},
        {"\t42\n", true, 42},    {"1,000", false, 0},        {"-0", true, 0},       {"   ", false, 0},
        {"+", false, 0},         {"99999999999999999999", false, 0}, {"\xEF\xBC\x91", false, 0},
    };
    for (const auto& c : cases) {
        // No row expects -99, so it shows that a failed parse leaves the output untouched instead
        // of setting it to zero.
        int out = -99;
        EXPECT_EQ(TryParseInt(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : -99) << '"' << c.text << '"';
    }
}

TEST(TextFormatParse, ParseThrowsFormatOrOverflow) {
    EXPECT_EQ(ParseInt(" 15 "), 15);
    EXPECT_THROW(ParseInt("abc"), FormatException);
    // The digits are well formed but one past the int maximum, which is reported apart from text
    // that is no number.
    EXPECT_THROW(ParseInt("2147483648"), OverflowException);
    // EXPECT_THROW also accepts a derived exception, so the check above could not tell an overflow
    // type derived from FormatException. Catching the overflow first settles it.
    try {
        ParseInt("abc");
    } catch (const OverflowException&) {
        ADD_FAILURE() << "not a number is no overflow";
    } catch (const FormatException&) {
    }
    EXPECT_EQ(ParseLong("-9223372036854775808"), std::numeric_limits<long long>::min());
    EXPECT_THROW(ParseLong("9223372036854775808"), OverflowException);
    long long l = 0;
    // 4294967296 is 2 to the 32nd; squeezed through 32 bits it would come out as 0.
    EXPECT_TRUE(TryParseLong("4294967296", l));
    EXPECT_EQ(l, 4294967296LL);
    // 1e39 would fit a double but exceeds the largest float, about 3.4e38.
    EXPECT_THROW(ParseFloat("1e39"), OverflowException);
    EXPECT_THROW(ParseFloat("15%"), FormatException);
    EXPECT_THROW(ParseDouble(""), FormatException);
}

TEST(TextFormatParse, Decimals) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Commas may group digits before the point, but may not lead or follow it. Too large a number
    // fails, while one too small, such as 1e-50, succeeds as zero. Infinity is matched by exact
    // case with at most a minus. 16777217 is 2 to the 24th plus 1, which a float cannot hold, so
    // it becomes 16777216.
    const Case cases[] = {
        {".5", true, 0.5f},           {"5.", true, 5.0f},          {"1,000.5", true, 1000.5f},
        {"15%", false, 0},            {"", false, 0},              {" 1.5e3 ", true, 1500.0f},
        {"1E-2", true, 0.01f},        {"-2.5", true, -2.5f},       {"+.25", true, 0.25f},
        {"1e", false, 0},             {"e5", false, 0},            {".", false, 0},
        {",5", false, 0},             {"1.2.3", false, 0},         {"1.5,0", false, 0},
        {"1e39", false, 0},           {"3.4028235e38", true, 3.4028235e38f},
        {"0.1", true, 0.1f},          {"Infinity", true, kInfF},   {"-Infinity", true, -kInfF},
        {" Infinity ", true, kInfF},  {"infinity", false, 0},      {"+Infinity", false, 0},
        {"nan", false, 0},            {"1e-50", true, 0.0f},       {"-0", true, 0.0f},
        {"16777217", true, 16777216.0f},
        // Just above the half-way point between 1 and the next float: a
        // detour through double would land on the tie and round down.
        {"1.000000059604644775390626", true, 1.00000012f},
    };
    for (const auto& c : cases) {
        float out = -99.0f;
        EXPECT_EQ(TryParseFloat(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : -99.0f) << '"' << c.text << '"';
    }
    // NaN never equals itself, so it cannot be a row of the table. Starting from 0 shows that the
    // parse wrote it.
    float nan = 0;
    EXPECT_TRUE(TryParseFloat("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}

// The float loop at the end holds for its chosen values, not for every float: a third prints as
// 0.3333333, which reads back as a neighbouring float.
TEST(TextFormatParse, DoublesAndRoundTrip) {
    double d = 0;
    EXPECT_TRUE(TryParseDouble("1e308", d));
    EXPECT_EQ(d, 1e308);
    EXPECT_FALSE(TryParseDouble("1e309", d));
    // All 17 digits are needed here; the default text of this sum, 0.3, reads back as a different
    // double.
    EXPECT_TRUE(TryParseDouble("0.30000000000000004", d));
    EXPECT_EQ(d, 0.1 + 0.2);
    // Default float text reads back as the same float for values of 7 digits.
    for (float f : {0.1f, 2.5f, -123.4567f, 1e-5f, 1e7f, 65.5f})
        EXPECT_EQ(ParseFloat(ToString(f)), f) << ToString(f);
}
