/*
 * Tests that TransformValue turns the trimmed value of four named fields (Chassis, Domain Role,
 * RAM and Join Type) into labels or culture-formatted memory sizes, and hands back the trimmed
 * value for any other name. Most tests are tables of cases run through ExpectDecodes against the
 * English, German or Swedish test culture. Others loop over names and values, or build a culture
 * with its own negative pattern. Integers are read as signed 64-bit values. Anything that fails to
 * parse, or lies outside that range, comes back as trimmed text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "TestCultures.h"
#include "logreading/TransformValue.h"
#include "logreading/text/UnicodeText.h"

using namespace std::literals;

using tovrin::Culture;
using tovrin::TransformDecodesName;
using tovrin::TransformValue;
using tovrin::TrimUnicodeWhiteSpace;
using tovrin::test::EnglishCulture;
using tovrin::test::GermanCulture;
using tovrin::test::SwedishCulture;

namespace {

// An absent name stands for a field without a name, which never decodes. The expected text is
// compared exactly, embedded NULs included.
struct Case {
    std::optional<std::string_view> name;
    std::string_view value;
    std::string_view expected;
};

// Checks every case even after a failure, and prints the name (or "(absent)") and the value so a
// failing row can be found in the table.
void ExpectDecodes(const Culture& culture, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(TransformValue(c.name, c.value, culture), c.expected)
            << "name \"" << c.name.value_or("(absent)") << "\", value \"" << c.value << '"';
    }
}

}  // namespace

TEST(TransformValue, BlankOrAbsentValueIsEmptyWhateverTheName)
{
    const std::optional<std::string_view> names[] = {"Chassis", "RAM", "Join Type", "Domain Role", "Model",
                                                     std::nullopt};
    // The last entry holds only non-ASCII white space (no-break space, ideographic space, line
    // separator), so even a value with no ASCII blanks must trim to nothing.
    const std::optional<std::string_view> values[] = {std::nullopt, "", " ", " \r\n\t ", "\u00A0\u3000\u2028"};
    for (const auto& name : names) {
        for (const auto& value : values)
            EXPECT_EQ(TransformValue(name, value, EnglishCulture()), "") << name.value_or("(absent)");
    }
}

// RAM 17179869184 is 16 × 1024³, so it shows as GB with two decimals. 1536 / 1024 = 1.5 shows as
// KB with one decimal. The byte count is always repeated with the culture's group separator.
TEST(TransformValue, WorkedExamples)
{
    ExpectDecodes(EnglishCulture(), {
        {"Chassis", "3", "Desktop"},
        {"Chassis", "0", "Undefined(0)"},
        {"Domain Role", "1", "Member Workstation"},
        {"Domain Role", "7", "Unknown Role(7)"},
        {"RAM", "17179869184", "16.00 GB (17,179,869,184 bytes)"},
        {"RAM", "1536", "1.5 KB (1,536 bytes)"},
        {"RAM", "512", "512.0 Bytes (512 bytes)"},
        {"Join Type", "TRUE", "Domain"},
        {"Join Type", "false", "Workgroup"},
        {"Manufacturer", "8", "8"},
    });
}

// The third case trims Unicode white space from both the name and the value. NUL is not white
// space.
TEST(TransformValue, TrimsNameAndValueFirst)
{
    ExpectDecodes(EnglishCulture(), {
        {"Chassis", " 9 ", "Laptop"},
        {" Chassis\t", "9", "Laptop"},
        {"\u00A0Chassis\u3000", "\r\n9\u2029", "Laptop"},
        {" Join Type ", " true ", "Domain"},
        {"Model", "  Latitude 7440\n", "Latitude 7440"},
        {std::nullopt, " 8 ", "8"},
        {std::nullopt, " true ", "true"},
        // NUL is no white space: it stays around a value that decodes to nothing.
        {"Model", "\0x\0"sv, "\0x\0"sv},
    });
}

// A name that differs from a decoded one only in case decodes nothing, so the value comes back
// unchanged.
TEST(TransformValue, NamesAreCaseSensitive)
{
    ExpectDecodes(EnglishCulture(), {
        {"chassis", "3", "3"},
        {"CHASSIS", "3", "3"},
        {"domain role", "1", "1"},
        {"Domain role", "1", "1"},
        {"ram", "1024", "1024"},
        {"join type", "true", "true"},
        {"Join type", "true", "true"},
    });
}

// The export takes the trimmed value as it stands for every name this does not name.
TEST(TransformValue, OnlyTheDecodedNamesGiveMoreThanTheTrimmedValue)
{
    for (const std::string_view name : {"Chassis", "Domain Role", "RAM", "Join Type"})
        EXPECT_TRUE(TransformDecodesName(name)) << name;
    // These values cover the ones the decoded names would accept (padded integers, booleans with
    // NULs) plus blanks and plain text. They show that the other names never reach the integer or
    // boolean readings.
    const std::string_view values[] = {" 3 ", "1", "1024", "true", " FALSE\0"sv, "-7", "1,024", "x", "", " \u3000"};
    for (const std::string_view name : {"chassis", "CHASSIS", "Domain role", "Ram", "Join type", "Model", "OS", ""}) {
        EXPECT_FALSE(TransformDecodesName(name)) << name;
        for (const std::string_view value : values) {
            // For names that are not decoded, the result must equal the trimming function itself,
            // not just a similar trim.
            EXPECT_EQ(TransformValue(name, value, EnglishCulture()), TrimUnicodeWhiteSpace(value))
                << "name \"" << name << "\", value \"" << value << '"';
        }
    }
}

TEST(TransformValue, ChassisLabels)
{
    constexpr std::string_view labels[] = {
        "Other", "Unknown", "Desktop", "Low Profile Desktop", "Pizza Box", "Mini Tower", "Tower",
        "Portable", "Laptop", "Notebook", "Hand Held", "Docking Station", "All in One", "Sub Notebook",
        "Space-saving", "Lunch Box", "Main System Chassis", "Expansion Chassis", "SubChassis",
        "Bus Expansion Chassis", "Peripheral Chassis", "Storage Chassis", "Rack Mount Chassis",
        "Sealed-case PC", "Multi-system Chassis", "CompactPCI", "AdvancedTCA", "Blade", "Blade Enclosure",
        "Tablet", "Convertible", "Detachable", "IoT Gateway", "Embedded System", "Mini PC", "Stick PC",
    };
    // Codes start at 1, so the label for a code sits at index code − 1. For example, "9" gives
    // labels[8], "Laptop".
    for (int code = 1; code <= 36; ++code) {
        EXPECT_EQ(TransformValue("Chassis"sv, std::to_string(code), EnglishCulture()), labels[code - 1])
            << code;
    }
}

TEST(TransformValue, ChassisOutsideTheTableIsUndefined)
{
    // Any parsed integer outside 1..36 is printed back as the integer read, not as the text given.
    // So "-0" shows as 0, "+5" and "005" read as 5, and both ends of the 64-bit range parse.
    ExpectDecodes(EnglishCulture(), {
        {"Chassis", "37", "Undefined(37)"},
        {"Chassis", "0", "Undefined(0)"},
        {"Chassis", "-0", "Undefined(0)"},
        {"Chassis", "-1", "Undefined(-1)"},
        {"Chassis", "1000", "Undefined(1000)"},
        {"Chassis", "9223372036854775807", "Undefined(9223372036854775807)"},
        {"Chassis", "-9223372036854775808", "Undefined(-9223372036854775808)"},
        {"Chassis", "+5", "Pizza Box"},
        {"Chassis", "005", "Pizza Box"},
    });
}

TEST(TransformValue, DomainRoles)
{
    // Roles 0 to 5 have labels. Every other integer, negatives included, becomes "Unknown
    // Role(n)"; "+03" reads as 3.
    ExpectDecodes(EnglishCulture(), {
        {"Domain Role", "0", "Standalone Workstation"},
        {"Domain Role", "1", "Member Workstation"},
        {"Domain Role", "2", "Standalone Server"},
        {"Domain Role", "3", "Member Server"},
        {"Domain Role", "4", "Backup Domain Controller"},
        {"Domain Role", "5", "Primary Domain Controller"},
        {"Domain Role", "6", "Unknown Role(6)"},
        {"Domain Role", "-1", "Unknown Role(-1)"},
        {"Domain Role", "+03", "Member Server"},
    });
}

TEST(TransformValue, NonIntegersComeBackUnchanged)
{
    // The integer reading takes only an optional sign and decimal digits. Group separators,
    // exponents, hex and inner blanks all fail. 9223372036854775808 is one past the 64-bit
    // maximum, so it overflows and stays text.
    ExpectDecodes(EnglishCulture(), {
        {"Chassis", "3.0", "3.0"},
        {"Chassis", "Desktop", "Desktop"},
        {"Chassis", "- 3", "- 3"},
        {"Chassis", "(3)", "(3)"},
        {"Chassis", "0x3", "0x3"},
        {"Domain Role", "1e0", "1e0"},
        {"RAM", "1,024", "1,024"},
        {"RAM", "16 GB", "16 GB"},
        {"RAM", "12345678901234567890", "12345678901234567890"},
        {"RAM", "9223372036854775808", "9223372036854775808"},
        {"RAM", "-9223372036854775809", "-9223372036854775809"},
        {"Chassis", "true", "true"},
    });
    // German formatting is not applied when reading: its group dot and decimal comma still make
    // the value non-numeric.
    ExpectDecodes(GermanCulture(), {
        {"RAM", "1.024", "1.024"},
        {"Chassis", "3,0", "3,0"},
    });
}

TEST(TransformValue, IntegersMayEndInBlanksThenNuls)
{
    // After the digits, ASCII blanks may be followed by NULs and nothing else. A blank after a
    // NUL, or non-ASCII white space before one, makes the value plain text again.
    ExpectDecodes(EnglishCulture(), {
        {"Chassis", "3\0"sv, "Desktop"},
        {"Chassis", "3 \t\0\0"sv, "Desktop"},
        // Trimming removes the blank after the NUL; the NUL still closes the integer.
        {"Chassis", "3\0 "sv, "Desktop"},
        {"RAM", "1024\0\0\0"sv, "1.0 KB (1,024 bytes)"},
        // Blanks after the NULs, or other white space before them, end the integer reading.
        {"Chassis", "3\0 \0"sv, "3\0 \0"sv},
        {"Chassis", "3\u00A0\0"sv, "3\u00A0\0"sv},
    });
}

TEST(TransformValue, MemorySizes)
{
    // The unit steps up at each 1024: Bytes, KB and MB get one decimal, GB and TB get two. 1048575
    // / 1024 ≈ 1023.999 rounds to "1024.0 KB" but stays in KB. TB is the top unit, so 2⁵⁰ shows as
    // 1024.00 TB. Negative sizes never scale and stay in Bytes.
    ExpectDecodes(EnglishCulture(), {
        {"RAM", "0", "0.0 Bytes (0 bytes)"},
        {"RAM", "1023", "1023.0 Bytes (1,023 bytes)"},
        {"RAM", "1024", "1.0 KB (1,024 bytes)"},
        {"RAM", "1280", "1.2 KB (1,280 bytes)"},
        {"RAM", "1792", "1.8 KB (1,792 bytes)"},
        {"RAM", "1331", "1.3 KB (1,331 bytes)"},
        {"RAM", "1048575", "1024.0 KB (1,048,575 bytes)"},
        {"RAM", "1048576", "1.0 MB (1,048,576 bytes)"},
        {"RAM", "1073741823", "1024.0 MB (1,073,741,823 bytes)"},
        {"RAM", "1073741824", "1.00 GB (1,073,741,824 bytes)"},
        // 1.125 and 1.375 GB are exact halves at two decimals.
        {"RAM", "1207959552", "1.12 GB (1,207,959,552 bytes)"},
        {"RAM", "1476395008", "1.38 GB (1,476,395,008 bytes)"},
        {"RAM", "34359738368", "32.00 GB (34,359,738,368 bytes)"},
        {"RAM", "1099511627776", "1.00 TB (1,099,511,627,776 bytes)"},
        {"RAM", "1125899906842624", "1024.00 TB (1,125,899,906,842,624 bytes)"},
        {"RAM", "9223372036854775807", "8388608.00 TB (9,223,372,036,854,775,807 bytes)"},
        {"RAM", "-1", "-1.0 Bytes (-1 bytes)"},
        {"RAM", "-1048576", "-1048576.0 Bytes (-1,048,576 bytes)"},
        {"RAM", "-9223372036854775808", "-9223372036854775808.0 Bytes (-9,223,372,036,854,775,808 bytes)"},
    });
}

TEST(TransformValue, MemorySizeNegativeBytesFollowTheNegativePattern)
{
    Culture culture = EnglishCulture();
    // Pattern 0 puts the negative grouped byte count in parentheses, while the scaled figure in
    // front keeps its plain minus sign.
    culture.NumberNegativePattern = 0;
    ExpectDecodes(culture, {
        {"RAM", "-1024", "-1024.0 Bytes ((1,024) bytes)"},
    });
}

TEST(TransformValue, JoinType)
{
    // Only the words true and false, in any ASCII case, decode; "1" and "0" do not. NULs and white
    // space mixed around the word are dropped. A value that is only NULs is returned unchanged.
    ExpectDecodes(EnglishCulture(), {
        {"Join Type", "True", "Domain"},
        {"Join Type", "TRUE", "Domain"},
        {"Join Type", "true", "Domain"},
        {"Join Type", "tRuE", "Domain"},
        {"Join Type", "False", "Workgroup"},
        {"Join Type", "FALSE", "Workgroup"},
        {"Join Type", "1", "1"},
        {"Join Type", "0", "0"},
        {"Join Type", "yes", "yes"},
        {"Join Type", "truex", "truex"},
        {"Join Type", "t r u e", "t r u e"},
        // NUL padding around the word, mixed with white space, is ignored.
        {"Join Type", "true\0\0"sv, "Domain"},
        {"Join Type", "\0false"sv, "Workgroup"},
        {"Join Type", "true\0 \0"sv, "Domain"},
        {"Join Type", "\0\u00A0\0TRUE\0\u3000\0"sv, "Domain"},
        {"Join Type", "\0\0"sv, "\0\0"sv},
        // Only ASCII letters fold: a Turkish dotted capital I is no "i".
        {"Join Type", "fal\u0130e", "fal\u0130e"},
    });
}

TEST(TransformValue, GermanCulture)
{
    // The German culture swaps the separators: a comma before the decimals and dots between digit
    // groups.
    ExpectDecodes(GermanCulture(), {
        {"RAM", "17179869184", "16,00 GB (17.179.869.184 bytes)"},
        {"RAM", "1536", "1,5 KB (1.536 bytes)"},
        {"RAM", "-1", "-1,0 Bytes (-1 bytes)"},
        {"Chassis", "-7", "Undefined(-7)"},
    });
}

TEST(TransformValue, TypographicMinusCulture)
{
    // In the Swedish culture a U+2212 minus is read as a sign and also printed in place of '-'.
    // Digit groups are split by a no-break space.
    ExpectDecodes(SwedishCulture(), {
        {"Chassis", "\u22125", "Undefined(\u22125)"},
        {"Chassis", "-5", "Undefined(\u22125)"},
        {"Domain Role", "-1", "Unknown Role(\u22121)"},
        {"RAM", "-1", "\u22121,0 Bytes (\u22121 bytes)"},
        {"RAM", "\u22121024", "\u22121024,0 Bytes (\u22121\u00A0024 bytes)"},
        {"RAM", "1536", "1,5 KB (1\u00A0536 bytes)"},
        {"RAM", "17179869184", "16,00 GB (17\u00A0179\u00A0869\u00A0184 bytes)"},
    });
}

TEST(TransformValue, StringOverloadForLogRecordFields)
{
    using Text = std::optional<std::string>;
    const Culture english = EnglishCulture();
    // The std::string overload trims and decodes like the string_view one. A missing name still
    // returns the trimmed value, and a missing value returns empty text.
    EXPECT_EQ(TransformValue(Text("Chassis"), Text(" 9 "), english), "Laptop");
    EXPECT_EQ(TransformValue(Text(), Text(" 9 "), english), "9");
    EXPECT_EQ(TransformValue(Text("RAM"), Text(), english), "");
    // The s literal keeps the NULs inside the std::string, so this checks that NUL padding
    // survives the overload.
    EXPECT_EQ(TransformValue(Text("Join Type"), Text("\0false\0"s), english), "Workgroup");
}
