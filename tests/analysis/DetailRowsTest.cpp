/*
 * Tests BuildDetailRows, which turns the JSON dump embedded in a log page into ordered name/value
 * rows, and ReadDetailRows, which reads a log file from disk into the same rows. Small helpers
 * compose the JSON: Property entries go into a Section, sections into the AppInfo or Overview
 * lists, and LogPage wraps the result as a page. ExpectCases compares the result with an optional
 * list. An absent result means the log gives no details at all, while an empty list means a valid
 * dump that has no rows. Overview values may be decoded into text, and the culture decides the
 * number format.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "HeldOpenFile.h"
#include "TestCultures.h"
#include "Wine.h"
#include "analysis/FixtureFolder.h"
#include "analysis/LogPage.h"
#include "analysis/RunWithoutRoot.h"
#include "analysis/detail/DetailRows.h"

namespace tovrin {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the DetailRow's
// namespace for failing rows to print readably.
void PrintTo(const DetailRow& row, std::ostream* out)
{
    *out << "{\"" << row.Name << "\", \"" << row.Value << "\"}";
}

}  // namespace tovrin

namespace {

using tovrin::BuildDetailRows;
using tovrin::DetailRow;
using tovrin::ReadDetailRows;
using tovrin::test::FixtureFolder;
using tovrin::test::LogPage;
using Rows = std::vector<DetailRow>;

// A case names itself for failure output. Its expected value is nullopt when the dump must fail as
// a whole.
struct RowsCase {
    const char* what;
    std::string dump;
    std::optional<Rows> expected;
};

// A property as JSON; the texts are JSON string contents, so escapes such as \t may be used.
std::string Property(const std::string& name, const std::string& value)
{
    // Name and value are pasted in without escaping. A C++ "\\t" therefore becomes a JSON \t
    // escape, and raw Unicode goes in as UTF-8.
    return R"({"Name": ")" + name + R"(", "Value": ")" + value + R"("})";
}

// A titled section holding the given JSON property entries.
std::string Section(const std::string& properties)
{
    // The title is always "Computer"; no expected row contains a title.
    return R"({"Title": "Computer", "Properties": [)" + properties + "]}";
}

std::string AppInfo(const std::string& sections)
{
    return R"({"AppInfo": [)" + sections + "]}";
}

std::string Overview(const std::string& sections)
{
    return R"({"Overview": [)" + sections + "]}";
}

std::string Both(const std::string& appInfoSections, const std::string& overviewSections)
{
    // AppInfo comes before Overview in the text; cases that need the reverse order spell out the
    // JSON by hand.
    return R"({"AppInfo": [)" + appInfoSections + R"(], "Overview": [)" + overviewSections + "]}";
}

void ExpectCases(const std::vector<RowsCase>& cases, const tovrin::Culture& culture = tovrin::test::EnglishCulture())
{
    // The dump is printed with the case name, so a failure shows the JSON that produced it.
    for (const RowsCase& c : cases)
        EXPECT_EQ(BuildDetailRows(LogPage(c.dump), culture), c.expected) << c.what << "\n" << c.dump;
}

TEST(BuildDetailRows, TrimsNamesAndValuesButKeepsInnerBlanks)
{
    // Trimming covers ASCII blanks, tab, CR and LF, and Unicode space and line separators such as
    // no-break space, ideographic space, the line separator and next-line. Runs of blanks inside
    // the text are kept.
    ExpectCases({
        {"AppInfo, blanks around", AppInfo(Section(Property("  Serial  Number ", "\\t AB  12 \\r\\n"))),
         Rows{{"Serial  Number", "AB  12"}}},
        {"AppInfo, Unicode white space around", AppInfo(Section(Property("\u00A0Owner\u3000", "\u2028Jo Doe\u0085"))),
         Rows{{"Owner", "Jo Doe"}}},
        {"Overview, blanks around", Overview(Section(Property(" Model ", "  Opti Plex  7090 "))),
         Rows{{"Model", "Opti Plex  7090"}}},
    });
}

TEST(BuildDetailRows, DecodesOverviewValuesOnly)
{
    // Decoding applies only to Overview: "3" becomes "Desktop" there, but stays "3" in AppInfo.
    // The padded " 3 " still decodes, so values are trimmed before they are looked up.
    ExpectCases({
        {"Chassis in Overview", Overview(Section(Property("Chassis", "3"))), Rows{{"Chassis", "Desktop"}}},
        {"Chassis in AppInfo", AppInfo(Section(Property("Chassis", "3"))), Rows{{"Chassis", "3"}}},
        {"padded Chassis in Overview", Overview(Section(Property(" Chassis ", " 3 "))), Rows{{"Chassis", "Desktop"}}},
        {"padded Chassis in AppInfo", AppInfo(Section(Property(" Chassis ", " 3 "))), Rows{{"Chassis", "3"}}},
        {"Domain Role", Overview(Section(Property("Domain Role", "1"))), Rows{{"Domain Role", "Member Workstation"}}},
        {"Join Type", Overview(Section(Property("Join Type", "false"))), Rows{{"Join Type", "Workgroup"}}},
        {"RAM", Overview(Section(Property("RAM", "1024"))), Rows{{"RAM", "1.0 KB (1,024 bytes)"}}},
        {"RAM in AppInfo", AppInfo(Section(Property("RAM", "1024"))), Rows{{"RAM", "1024"}}},
    });
}

TEST(BuildDetailRows, DecodesInTheGivenCulture)
{
    // The German culture swaps the separators: the same 1024 gives "1,0 KB (1.024 bytes)".
    ExpectCases({{"RAM", Overview(Section(Property("RAM", "1024"))), Rows{{"RAM", "1,0 KB (1.024 bytes)"}}}},
                tovrin::test::GermanCulture());
}

TEST(BuildDetailRows, BlankValuesGiveNoRowInEitherList)
{
    // Each blank form drops its row: a missing Value, a null, empty text, escaped white space
    // only, or Unicode white space only. The decoded names Chassis and RAM are dropped too when
    // their value is blank.
    const std::vector<std::string> blankValues = {
        R"({"Name": "Model"})",
        R"({"Name": "Model", "Value": null})",
        Property("Model", ""),
        Property("Model", " \\t\\r\\n "),
        Property("Model", "\u00A0\u2028\u3000\u0085"),
        // Decoded names too: TransformValue gives empty text for a blank code.
        Property("Chassis", "  "),
        Property("RAM", "\u2029"),
    };
    // The kept row after the blank one shows that a dropped row does not end the section.
    const std::string kept = Property("OS", "Debian");
    for (const std::string& blank : blankValues) {
        ExpectCases({
            {"AppInfo", AppInfo(Section(blank + "," + kept)), Rows{{"OS", "Debian"}}},
            {"Overview", Overview(Section(blank + "," + kept)), Rows{{"OS", "Debian"}}},
        });
    }
}

TEST(BuildDetailRows, AbsentOrBlankNameGivesAnEmptyName)
{
    // A missing name, a null name and a blank name all give an empty name. The value is still
    // trimmed, so " x " becomes "x".
    for (const std::string& entry : {std::string(R"({"Value": " x "})"), std::string(R"({"Name": null, "Value": "x"})"),
                                     Property(" \\t ", "x")}) {
        ExpectCases({
            {"AppInfo", AppInfo(Section(entry)), Rows{{"", "x"}}},
            {"Overview", Overview(Section(entry)), Rows{{"", "x"}}},
        });
    }
}

TEST(BuildDetailRows, KeepsDataOrderWithAppInfoFirst)
{
    // Rows keep their order in the data, duplicate names are kept, and all AppInfo rows come
    // before all Overview rows whatever the JSON member order is. In the last case Chassis "9"
    // also decodes, to "Laptop".
    ExpectCases({
        {"two OS sections in one list",
         Overview(Section(Property("OS", "Windows 11")) + "," + Section(Property("OS", "Debian 12"))),
         Rows{{"OS", "Windows 11"}, {"OS", "Debian 12"}}},
        {"same name twice in one section", AppInfo(Section(Property("OS", "b") + "," + Property("OS", "a"))),
         Rows{{"OS", "b"}, {"OS", "a"}}},
        {"AppInfo before Overview although Overview comes first in the text",
         R"({"Overview": [)" + Section(Property("OS", "from Overview")) + R"(], "AppInfo": [)"
             + Section(Property("OS", "from AppInfo")) + "]}",
         Rows{{"OS", "from AppInfo"}, {"OS", "from Overview"}}},
        {"no sorting",
         Both(Section(Property("Zeta", "1") + "," + Property("Alpha", "2")),
              Section(Property("Model", "M")) + "," + Section(Property("Chassis", "9"))),
         Rows{{"Zeta", "1"}, {"Alpha", "2"}, {"Model", "M"}, {"Chassis", "Laptop"}}},
    });
}

TEST(BuildDetailRows, EmptyAndAbsentLists)
{
    // Present but empty lists, or sections without properties, give an empty list. Only when
    // neither AppInfo nor Overview holds a list is the result nullopt, even if other members are
    // present.
    ExpectCases({
        {"both lists empty", Both("", ""), Rows{}},
        {"only AppInfo, empty", R"({"AppInfo": []})", Rows{}},
        {"only Overview, Overview null", R"({"AppInfo": null, "Overview": []})", Rows{}},
        {"sections without properties",
         Both(R"({"Title": "a"})", R"({"Title": "b", "Properties": null}, {"Title": "c", "Properties": []})"), Rows{}},
        {"a section without properties beside one with",
         Overview(R"({"Title": "a"},)" + Section(Property("OS", "W"))), Rows{{"OS", "W"}}},
        {"both lists absent", "{}", std::nullopt},
        {"both lists null", R"({"AppInfo": null, "Overview": null})", std::nullopt},
        {"only other members", R"({"Version": "1"})", std::nullopt},
    });
}

TEST(BuildDetailRows, NullEntriesFailTheLog)
{
    const std::string os = Property("OS", "W");
    // A null section or property fails the whole log, wherever it stands, even after rows have
    // already been collected.
    ExpectCases({
        {"null AppInfo section", AppInfo("null"), std::nullopt},
        {"null Overview section", Overview("null"), std::nullopt},
        {"null section after all rows", Both(Section(os), Section(os) + ", null"), std::nullopt},
        {"null section before valid ones", Both("null," + Section(os), Section(os)), std::nullopt},
        {"null AppInfo property", AppInfo(Section(os + ", null")), std::nullopt},
        {"null Overview property after valid ones", Both(Section(os), Section(os + ", null")), std::nullopt},
        {"null property in an otherwise blank section", Overview(Section("null")), std::nullopt},
    });
}

TEST(BuildDetailRows, DumpOutcomes)
{
    // A dump that is null, empty, truncated, or that holds a non-string value fails as a whole and
    // is not skipped row by row.
    ExpectCases({
        {"JSON null dump", "null", std::nullopt},
        {"empty dump", "", std::nullopt},
        {"bad JSON", R"({"Overview": [)", std::nullopt},
        {"a value that is no text", Overview(Section(R"({"Name": "RAM", "Value": 8})")), std::nullopt},
    });
    // A page with no dump at all is passed directly, without LogPage, and gives nullopt.
    EXPECT_EQ(BuildDetailRows("<html><body>no dump here</body></html>", tovrin::test::EnglishCulture()),
              std::nullopt);
}

// A page with one Overview property, as written to the fixture files.
const std::string kPage = LogPage(Overview(Section(Property("Chassis", "3") + "," + Property("OS", "Größe"))));
// The expected rows for kPage: Chassis decoded from "3" and the non-ASCII OS value kept as it is.
const Rows kPageRows = {{"Chassis", "Desktop"}, {"OS", "Größe"}};

// UTF-16 LE with its byte-order mark, for UTF-8 text of one- and two-byte characters (below U+0800).
std::string Utf16LittleEndianWithMark(std::string_view utf8)
{
    // The two bytes are the UTF-16 little-endian mark named in the comment above.
    std::string bytes = "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // A lead byte of 0x80 or more takes its low five bits shifted left by six, joined with the
        // next byte's low six bits. For example, "ö" (C3 B6) gives (0x03<<6)|0x36 = 0xF6, written
        // as F6 00.
        unsigned unit = static_cast<unsigned char>(utf8[i]);
        if (unit >= 0x80)
            unit = ((unit & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
        // Low byte first, as little-endian order requires.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(ReadDetailRows, ReadsRegularFiles)
{
    FixtureFolder fixture;
    const auto culture = tovrin::test::EnglishCulture();
    struct FileCase {
        const char* what;
        std::string path;
    };
    // The same page is stored as plain UTF-8, as UTF-8 with a mark, as UTF-16 LE with a mark, and
    // under a non-ASCII path. Every form must yield kPageRows.
    std::vector<FileCase> cases = {
        {"UTF-8", fixture.WriteFile("utf8.html", kPage)},
        {"UTF-8 with a byte-order mark", fixture.WriteFile("utf8bom.html", "\xEF\xBB\xBF" + kPage)},
        {"UTF-16 LE with a byte-order mark", fixture.WriteFile("utf16.html", Utf16LittleEndianWithMark(kPage))},
        {"a name that is not ASCII", fixture.WriteFile("Düsseldorf-東京/PC-Ünïcödé.html", kPage)},
    };
    // Wine makes no symbolic links (tovrin::test::kWineMakesNoLinks).
    if (!tovrin::test::RunsUnderWine())
        cases.push_back({"a link to a log", fixture.MakeLink("link.html", fixture.Path("utf8.html"))});
    for (const FileCase& c : cases)
        EXPECT_EQ(ReadDetailRows(c.path, culture), kPageRows) << c.what;
}

TEST(ReadDetailRows, NothingWithoutAReadableLog)
{
    FixtureFolder fixture;
    const auto culture = tovrin::test::EnglishCulture();
    const std::string deleted = fixture.WriteFile("deleted.html", kPage);
    std::filesystem::remove(deleted);
    struct FileCase {
        const char* what;
        std::string path;
    };
    // Each case must give nullopt and not an error: a missing file, a folder, an empty path, a
    // path below a regular file, a page without a dump, and an empty file.
    std::vector<FileCase> cases = {
        {"a file deleted after the scan", deleted},
        {"a folder", fixture.MakeFolder("folder.html")},
        {"an empty path", ""},
        {"below a file", fixture.WriteFile("plain.html", kPage) + "/inner.html"},
        {"a log without a data dump", fixture.WriteFile("nodump.html", "<html><body>none</body></html>")},
        {"an empty file", fixture.WriteFile("empty.html")},
    };
    // Wine makes no symbolic links (tovrin::test::kWineMakesNoLinks).
    if (!tovrin::test::RunsUnderWine())
        cases.push_back({"a dangling link", fixture.MakeLink("dangling.html", fixture.Path("missing.html"))});
    for (const FileCase& c : cases)
        EXPECT_EQ(ReadDetailRows(c.path, culture), std::nullopt) << c.what;
}

TEST(ReadDetailRows, NothingForAFileThatCannotBeRead)
{
    FixtureFolder fixture;
    const std::string denied = fixture.WriteFile("denied.html", kPage);
    ::chmod(denied.c_str(), 0);
    // The lambda reports failure as text, not as an assertion, so the check runs outside. When
    // there is no report at all, the denial could not be put in place and the test is skipped.
    const auto report = tovrin::test::RunWithoutRoot(fixture.Path(), [&] {
        const auto rows = ReadDetailRows(denied, tovrin::test::EnglishCulture());
        return rows ? std::string("rows read from a file without read permission") : std::string();
    });
    if (!report)
        GTEST_SKIP() << tovrin::test::kAccessCannotBeDenied;
    EXPECT_EQ(*report, "");
}

#ifdef _WIN32
// The detail view opens the log with read sharing only: while another program holds it open for
// writing the grid is emptied, though the scan, which shares writing too, read it.
TEST(ReadDetailRows, NothingForALogAnotherProgramHoldsOpenForWriting)
{
    using tovrin::test::HeldOpenFile;
    FixtureFolder fixture;
    const std::string log = fixture.WriteFile("held.html", kPage);
    const auto culture = tovrin::test::EnglishCulture();
    // Both sharing modes of the other holder must empty the result.
    for (const HeldOpenFile::Sharing sharing : {HeldOpenFile::Sharing::ReadWrite, HeldOpenFile::Sharing::None}) {
        const HeldOpenFile held(log, sharing);
        EXPECT_EQ(ReadDetailRows(log, culture), std::nullopt);
    }
    // Once the holder is released, the same file reads normally, so the earlier nullopt came from
    // the holder alone.
    EXPECT_EQ(ReadDetailRows(log, culture), kPageRows);
}
#endif

}  // namespace
