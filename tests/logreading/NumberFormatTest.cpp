/*
 * Checks the integer parser and three number formatters against tables of expected text, each
 * under a test culture that supplies signs, separators, group sizes and a negative pattern.
 * ParseCultureInteger turns text into an optional 64-bit value, giving nullopt for any rejected
 * form. FormatGeneralInteger writes a sign and bare digits, FormatGroupedInteger adds separators
 * and places the sign by the pattern, and FormatFixed rounds a double to a count of decimals.
 * Several tests copy a culture and change one field, so each rule is checked alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "TestCultures.h"
#include "logreading/text/NumberFormat.h"

using namespace std::literals;

using tovrin::Culture;
using tovrin::FormatFixed;
using tovrin::FormatGeneralInteger;
using tovrin::FormatGroupedInteger;
using tovrin::ParseCultureInteger;
using tovrin::test::EnglishCulture;
using tovrin::test::GermanCulture;
using tovrin::test::SwedishCulture;

namespace {

// The magnitude of kMin, 9223372036854775808, is one more than kMax, so cases at kMin check the
// single value whose digits exceed every positive int64.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// An empty expected value means the text must be rejected.
struct ParseCase {
    std::string_view text;
    std::optional<std::int64_t> expected;
};

// The quotes around the text in the failure message make trailing blanks visible.
void ExpectParses(const Culture& culture, std::initializer_list<ParseCase> cases)
{
    for (const ParseCase& c : cases)
        EXPECT_EQ(ParseCultureInteger(c.text, culture), c.expected) << '"' << c.text << '"';
}

}  // namespace

TEST(ParseCultureInteger, AcceptsSignDigitsAndTrailingPadding)
{
    // Texts with embedded NULs need the sv suffix, because a plain literal converted to
    // string_view stops at its first NUL. Padding is accepted only after the digits: ASCII blanks
    // first, then a run of NULs, as in "5 \t\0\0\0".
    ExpectParses(EnglishCulture(), {
        {"0", 0},
        {"42", 42},
        {"+5", 5},
        {"-5", -5},
        {"-0", 0},
        {"005", 5},
        {"00000000000000000000000000042", 42},
        {"5 ", 5},
        {"5\t\n\v\f\r ", 5},
        {"5\0"sv, 5},
        {"5 \t\0\0\0"sv, 5},
    });
}

TEST(ParseCultureInteger, RejectsEverythingElse)
{
    ExpectParses(EnglishCulture(), {
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {" 5", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"--5", std::nullopt},
        {"5-", std::nullopt},
        {"(5)", std::nullopt},
        {"5 5", std::nullopt},
        {"3.0", std::nullopt},
        {"1,024", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"$5", std::nullopt},
        {"\0" "5"sv, std::nullopt},
        // Blanks may not follow the NUL run, nor may wider white space follow the digits.
        {"5\0 "sv, std::nullopt},
        {"5\0 \0"sv, std::nullopt},
        {"5\u00A0", std::nullopt},
        {"5\u0085", std::nullopt},
        // Digits other than ASCII: fullwidth five, Arabic-Indic three.
        {"\uFF15", std::nullopt},
        {"\u0663", std::nullopt},
        // The typographic minus is not this culture's sign.
        {"\u22125", std::nullopt},
    });
}

// Leading zeros do not count toward overflow, so "-0009223372036854775808" still reads as kMin.
// 18446744073709551616 is 2^64, and 12345678901234567890 fits in an unsigned 64-bit value but not
// a signed one.
TEST(ParseCultureInteger, ReadsTheWholeSigned64BitRangeAndNoMore)
{
    ExpectParses(EnglishCulture(), {
        {"9223372036854775807", kMax},
        {"+9223372036854775807", kMax},
        {"-9223372036854775808", kMin},
        {"-0009223372036854775808", kMin},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"12345678901234567890", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
    });
}

TEST(ParseCultureInteger, TypographicMinusCultureAlsoAcceptsHyphenMinus)
{
    // This culture's negative sign is the typographic minus, yet the hyphen-minus is accepted too.
    // Either sign must be single and directly touch the digits.
    ExpectParses(SwedishCulture(), {
        {"\u22125", -5},
        {"-5", -5},
        {"+5", 5},
        {"\u22129223372036854775808", kMin},
        {"-9223372036854775808", kMin},
        {"\u2212 5", std::nullopt},
        {"-\u22125", std::nullopt},
    });
}

TEST(ParseCultureInteger, UsesTheCulturesOwnSigns)
{
    // The culture's own sign strings replace the ASCII ones rather than adding to them: once
    // NegativeSign is "neg", "-5" fails.
    Culture culture = EnglishCulture();
    culture.PositiveSign = "pos";
    culture.NegativeSign = "neg";
    ExpectParses(culture, {
        {"pos5", 5},
        {"neg5", -5},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
    });
}

TEST(FormatGeneralInteger, WritesSignAndDigitsWithoutGrouping)
{
    const Culture english = EnglishCulture();
    EXPECT_EQ(FormatGeneralInteger(0, english), "0");
    EXPECT_EQ(FormatGeneralInteger(1234567, english), "1234567");
    EXPECT_EQ(FormatGeneralInteger(-1, english), "-1");
    EXPECT_EQ(FormatGeneralInteger(kMax, english), "9223372036854775807");
    EXPECT_EQ(FormatGeneralInteger(kMin, english), "-9223372036854775808");
    // Even without grouping, the sign comes from the culture: here the typographic minus.
    EXPECT_EQ(FormatGeneralInteger(-1234567, SwedishCulture()), "\u22121234567");

    // The negative number pattern belongs to grouped numbers only.
    Culture parenthesised = english;
    // Pattern 0 puts grouped negatives in parentheses, as the pattern test shows, but it does not
    // change this output.
    parenthesised.NumberNegativePattern = 0;
    EXPECT_EQ(FormatGeneralInteger(-5, parenthesised), "-5");
}

TEST(FormatGroupedInteger, GroupsDigitsFromTheRight)
{
    const Culture english = EnglishCulture();
    struct Case {
        std::int64_t value;
        std::string_view expected;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {kMax, "9,223,372,036,854,775,807"},
        {kMin, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatGroupedInteger(c.value, english), c.expected) << c.value;

    // The separator comes from the culture: a dot for the German culture and a no-break space for
    // the Swedish one.
    EXPECT_EQ(FormatGroupedInteger(17179869184, GermanCulture()), "17.179.869.184");
    EXPECT_EQ(FormatGroupedInteger(1234567, SwedishCulture()), "1\u00A0234\u00A0567");
}

TEST(FormatGroupedInteger, RepeatsTheLastGroupSizeOrStopsAtZero)
{
    Culture culture = EnglishCulture();
    // Sizes apply from the rightmost group leftward, and the last size repeats. For 1234567890
    // this gives 890, then 67, 45, 23, and finally 1.
    culture.GroupSizes = {3, 2};
    EXPECT_EQ(FormatGroupedInteger(1234567890, culture), "1,23,45,67,890");
    // A final size of 0 stops grouping, so the digits left after 890 stay in one run.
    culture.GroupSizes = {3, 0};
    EXPECT_EQ(FormatGroupedInteger(1234567890, culture), "1234567,890");
    culture.GroupSizes = {};
    EXPECT_EQ(FormatGroupedInteger(1234567890, culture), "1234567890");
    // The remaining fields keep Culture's defaults, which here give a leading hyphen-minus.
    const Culture byFours{.GroupSeparator = "'", .GroupSizes = {4}};
    EXPECT_EQ(FormatGroupedInteger(-1234567890, byFours), "-12'3456'7890");
}

TEST(FormatGroupedInteger, PlacesTheSignByTheNegativePattern)
{
    struct Case {
        int pattern;
        std::string_view expected;
    };
    // The patterns are: 0 uses parentheses, 1 a leading sign, 2 a leading sign and a space, 3 a
    // trailing sign, and 4 a space and a trailing sign. Positive values ignore the pattern.
    const Case cases[] = {
        {0, "(1,234,567)"},
        {1, "-1,234,567"},
        {2, "- 1,234,567"},
        {3, "1,234,567-"},
        {4, "1,234,567 -"},
    };
    Culture culture = EnglishCulture();
    for (const Case& c : cases) {
        culture.NumberNegativePattern = c.pattern;
        EXPECT_EQ(FormatGroupedInteger(-1234567, culture), c.expected) << c.pattern;
        EXPECT_EQ(FormatGroupedInteger(1234567, culture), "1,234,567") << c.pattern;
    }

    culture.NumberNegativePattern = 0;
    // kMin must take the parenthesised form in full, with no sign inside.
    EXPECT_EQ(FormatGroupedInteger(kMin, culture), "(9,223,372,036,854,775,808)");
    Culture swedish = SwedishCulture();
    swedish.NumberNegativePattern = 3;
    // A trailing-sign pattern still uses the culture's own sign, placed after the grouped digits.
    EXPECT_EQ(FormatGroupedInteger(-1234, swedish), "1\u00A0234\u2212");
}

TEST(FormatFixed, RoundsTheExactValueWithTiesToEven)
{
    const Culture english = EnglishCulture();
    struct Case {
        double value;
        int decimals;
        std::string_view expected;
    };
    // Rounding follows the exact binary value, with ties going to the even digit. 1.25 becomes 1.2
    // and 2.5 becomes 2, but 1.75 becomes 1.8 and 3.5 becomes 4. 1023.96 carries into a new
    // integer digit and gives "1024.0". Large values stay positional, never exponent form.
    // Negative decimals act as zero.
    const Case cases[] = {
        {0.0, 1, "0.0"},
        {512.0, 1, "512.0"},
        {1.25, 1, "1.2"},
        {1.75, 1, "1.8"},
        {-1.25, 1, "-1.2"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        // Not exact halves in binary: the exact double decides (1.35 is just above, 2.675 just below).
        {1.35, 1, "1.4"},
        {2.675, 2, "2.67"},
        {1023.96, 1, "1024.0"},
        {1234567.0, 2, "1234567.00"},
        {1e20, 1, "100000000000000000000.0"},
        {-9223372036854775808.0, 1, "-9223372036854775808.0"},
        {7.0, -3, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals, english), c.expected) << c.value << " / " << c.decimals;
}

TEST(FormatFixed, UsesTheCulturesSeparatorAndSign)
{
    // The culture gives the decimal separator and the sign. Fixed output is never grouped, so
    // 1234.5 stays "1234,5".
    EXPECT_EQ(FormatFixed(16.0, 2, GermanCulture()), "16,00");
    EXPECT_EQ(FormatFixed(-1.5, 1, GermanCulture()), "-1,5");
    EXPECT_EQ(FormatFixed(-1.5, 1, SwedishCulture()), "\u22121,5");
    EXPECT_EQ(FormatFixed(1234.5, 1, SwedishCulture()), "1234,5");
}

TEST(FormatFixed, KeepsLargestDoubleWhole)
{
    // The largest double has 309 integer digits. Adding "." and three zeros gives 313 characters,
    // all written positionally.
    const std::string text = FormatFixed(std::numeric_limits<double>::max(), 3, EnglishCulture());
    EXPECT_EQ(text.size(), 309u + 4u);
    EXPECT_TRUE(text.starts_with("17976931348623157"));
    EXPECT_TRUE(text.ends_with(".000"));
}
