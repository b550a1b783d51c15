/*
 * Checks ParseFileSummary, which reads the JSON data dump of a log page and picks out the
 * manufacturer, chassis, OS and OS version. Each case builds a dump from the Property, Section and
 * Overview helpers, and ExpectCases wraps it in a log page, parses it with the English culture and
 * reports the case name and dump when the result differs. The tests cover how property names
 * match, which match wins, how values are kept and the chassis decoded, when null entries make the
 * parse fail, and which dumps give no summary. PrintTo lets gtest print a FileSummary in failure
 * messages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TestCultures.h"
#include "analysis/LogPage.h"
#include "analysis/scan/internal/ParseFileSummary.h"

namespace tovrin {

// Declared in namespace tovrin so that gtest finds it through argument-dependent lookup when
// printing a FileSummary, also inside std::optional.
void PrintTo(const FileSummary& summary, std::ostream* out)
{
    // An absent value prints unquoted as absent, so it cannot be confused with an empty string,
    // which prints as "".
    auto text = [](const std::optional<std::string>& value) { return value ? "\"" + *value + "\"" : "absent"; };
    *out << "{" << text(summary.Manufacturer) << ", \"" << summary.Chassis << "\", " << text(summary.Os) << ", "
         << text(summary.OsVersion) << "}";
}

}  // namespace tovrin

namespace {

using tovrin::FileSummary;
using tovrin::ParseFileSummary;
using tovrin::test::LogPage;

// An expected value of std::nullopt means the whole parse must fail.
struct SummaryCase {
    const char* what;
    std::string dump;
    std::optional<FileSummary> expected;
};

// A section of properties written as name/value JSON pairs.
std::string Section(const std::string& properties)
{
    // Raw string literals keep the JSON quotes without escaping.
    return R"({"Title": "Computer", "Properties": [)" + properties + "]}";
}

std::string Property(const std::string& name, const std::string& value)
{
    return R"({"Name": ")" + name + R"(", "Value": ")" + value + R"("})";
}

// Chassis code "3" here is expected to decode to "Desktop", as kFourSummary shows.
const std::string kFour = Property("Manufacturer", "Dell Inc.") + "," + Property("Chassis", "3") + ","
                          + Property("OS", "Windows 11 Pro") + "," + Property("OS Version", "23H2");
const FileSummary kFourSummary{"Dell Inc.", "Desktop", "Windows 11 Pro", "23H2"};

std::string Overview(const std::string& properties)
{
    return R"({"Overview": [)" + Section(properties) + "]}";
}

void ExpectCases(const std::vector<SummaryCase>& cases)
{
    // The culture is what decodes chassis codes into names.
    const tovrin::Culture culture = tovrin::test::EnglishCulture();
    for (const SummaryCase& c : cases)
        EXPECT_EQ(ParseFileSummary(LogPage(c.dump), culture), c.expected) << c.what << "\n" << c.dump;
}

// An unmatched chassis gives an empty string, while the other three stay absent.
TEST(ParseFileSummary, NamesMatchWholeAndIgnoringAsciiCaseOnly)
{
    ExpectCases({
        {"the four names", Overview(kFour), kFourSummary},
        {"lower and upper case",
         Overview(Property("manufacturer", "HP") + "," + Property("CHASSIS", "9") + "," + Property("os", "W") + ","
                  + Property("oS vERSION", "10")),
         FileSummary{"HP", "Laptop", "W", "10"}},
        {"blanks around or inside a name do not match",
         Overview(Property(" Manufacturer", "HP") + "," + Property("Chassis ", "9") + ","
                  + Property("OS  Version", "10")),
         FileSummary{std::nullopt, "", std::nullopt, std::nullopt}},
        // U+017F LATIN SMALL LETTER LONG S upper-cases to "S", but only ASCII letters are folded.
        {"no folding beyond ASCII", Overview(Property("OS Ver\u017Fion", "10")),
         FileSummary{std::nullopt, "", std::nullopt, std::nullopt}},
        {"a longer name does not match", Overview(Property("OS Build", "22631") + "," + Property("Manufacturers", "x")),
         FileSummary{std::nullopt, "", std::nullopt, std::nullopt}},
        {"an absent name matches nothing", Overview(R"({"Value": "Acer"},)" + Property("Manufacturer", "HP")),
         FileSummary{"HP", "", std::nullopt, std::nullopt}},
    });
}

// AppInfo is searched before Overview whatever their order in the text, and the first property
// with a matching name decides, even when its value is null or empty.
TEST(ParseFileSummary, FirstMatchDecidesAppInfoBeforeOverview)
{
    ExpectCases({
        {"AppInfo gives OS although Overview comes first in the text",
         R"({"Overview": [)" + Section(Property("OS", "from Overview")) + R"(], "AppInfo": [)"
             + Section(Property("OS", "from AppInfo")) + "]}",
         FileSummary{std::nullopt, "", "from AppInfo", std::nullopt}},
        {"a first match with an absent value wins over a later value",
         Overview(R"({"Name": "Manufacturer", "Value": null},)" + Property("Manufacturer", "HP")),
         FileSummary{std::nullopt, "", std::nullopt, std::nullopt}},
        {"a first match with an empty value wins over a later value",
         Overview(Property("Manufacturer", "") + "," + Property("Manufacturer", "HP")),
         FileSummary{"", "", std::nullopt, std::nullopt}},
        {"later sections are searched",
         R"({"Overview": [)" + Section(Property("Model", "x")) + "," + Section(Property("OS Version", "22H2")) + "]}",
         FileSummary{std::nullopt, "", std::nullopt, "22H2"}},
    });
}

// Values are kept untrimmed; in the dump "\\t" is the JSON escape for a tab, so the parsed OS
// holds a real tab and newline. Chassis text is trimmed before decoding: " 9 " gives Laptop, an
// unknown code 40 gives Undefined(40), and text that is no code is kept trimmed.
TEST(ParseFileSummary, ValuesStayRawAndChassisIsDecoded)
{
    ExpectCases({
        {"blanks kept", Overview(Property("Manufacturer", " Dell Inc. ") + "," + Property("OS", "\\tW\\n")),
         FileSummary{" Dell Inc. ", "", "\tW\n", std::nullopt}},
        {"a blank-padded chassis code is decoded", Overview(Property("Chassis", " 9 ")), FileSummary{{}, "Laptop", {}, {}}},
        {"an unknown chassis code", Overview(Property("Chassis", "40")), FileSummary{{}, "Undefined(40)", {}, {}}},
        {"an empty chassis", Overview(Property("Chassis", "")), FileSummary{{}, "", {}, {}}},
        {"an absent chassis value", Overview(R"({"Name": "Chassis"})"), FileSummary{{}, "", {}, {}}},
        {"a chassis that is no code", Overview(Property("Chassis", " Notebook ")), FileSummary{{}, "Notebook", {}, {}}},
    });
}

// The Swedish culture writes the negative code with the Unicode minus sign U+2212, not a hyphen.
TEST(ParseFileSummary, ChassisIsDecodedInTheGivenCulture)
{
    const auto summary = ParseFileSummary(LogPage(Overview(Property("Chassis", "-5"))), tovrin::test::SwedishCulture());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->Chassis, "Undefined(\u22125)");
}

// A null property or section fails the parse only if it is reached while one of the four names is
// still unfound. After all four are found, later nulls are not looked at. AppInfo is searched
// first, so a null there fails even when Overview holds all four. A null section list or property
// list counts as empty rather than failing.
TEST(ParseFileSummary, NullEntriesFailTheLogOnlyWhileANameIsSought)
{
    const std::string null = "null";
    ExpectCases({
        {"null property before the first Manufacturer", Overview(null + "," + kFour), std::nullopt},
        {"null property after the four first matches", Overview(kFour + "," + null), kFourSummary},
        {"null property before the last of the four",
         Overview(Property("Manufacturer", "Dell Inc.") + "," + Property("Chassis", "3") + "," + Property("OS", "W")
                  + "," + null + "," + Property("OS Version", "23H2")),
         std::nullopt},
        {"null property while one name is missing altogether",
         Overview(Property("Manufacturer", "A") + "," + Property("Chassis", "3") + "," + Property("OS", "W") + ","
                  + null),
         std::nullopt},
        {"null section before the four", R"({"Overview": [null, )" + Section(kFour) + "]}", std::nullopt},
        {"null section after the four", R"({"Overview": [)" + Section(kFour) + ", null]}", kFourSummary},
        {"null AppInfo section while all four are sought in Overview",
         R"({"AppInfo": [null], "Overview": [)" + Section(kFour) + "]}", std::nullopt},
        {"null section lists and property lists count as empty",
         R"({"AppInfo": null, "Overview": [{"Title": "x", "Properties": null}, )" + Section(kFour) + "]}",
         kFourSummary},
    });
}

// A JSON null or an empty object gives a summary with nothing found, while an empty, blank or
// malformed dump, or a Value that is not a string, fails.
TEST(ParseFileSummary, DumpOutcomes)
{
    ExpectCases({
        {"JSON null dump", "null", FileSummary{std::nullopt, "", std::nullopt, std::nullopt}},
        {"empty object", "{}", FileSummary{std::nullopt, "", std::nullopt, std::nullopt}},
        {"empty dump", "", std::nullopt},
        {"blank dump", " \n ", std::nullopt},
        {"bad JSON", R"({"Overview": [)", std::nullopt},
        {"a value that is no text", Overview(R"({"Name": "RAM", "Value": 8})"), std::nullopt},
    });
    // A page without a data dump also fails.
    EXPECT_EQ(ParseFileSummary("<html><body>no dump here</body></html>", tovrin::test::EnglishCulture()),
              std::nullopt);
}

}  // namespace
