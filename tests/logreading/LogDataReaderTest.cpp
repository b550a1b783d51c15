// A log's raw bytes are read with only the data dump checked for UTF-8 (LogDataReader::Read of
// RawLogText); that reading must give what the reading of the whole repaired text gives, whatever
// ill-formed bytes lie before, in or after the dump, and whether the dump's markers are found in
// the bytes or only after the repair.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "LogCorpusGenerator.h"
#include "analysis/FixtureFolder.h"
#include "logreading/LogReaders.h"
#include "logreading/files/LogFileReader.h"
#include "logreading/files/NativePath.h"
#include "logreading/text/UnicodeText.h"

using namespace std::literals;
using tovrin::LogDataReader;
using tovrin::LogReadOutcome;
using tovrin::RawLogText;

namespace {

void AppendText(std::string& out, const std::optional<std::string_view>& text)
{
    if (text)
        out.append(*text);
    else
        out += '-';
}

// The outcome and every property visited, names and values with "-" for absent texts and "null"
// for absent entries, then how the visit ended.
std::string Describe(LogReadOutcome outcome, const LogDataReader& reader)
{
    static constexpr std::string_view kOutcomes[] = {"no dump", "absent", "data", "failure"};
    std::string seen(kOutcomes[static_cast<int>(outcome)]);
    const tovrin::PropertiesEnd end = reader.Data().AllProperties([&](const std::optional<tovrin::PropertyView>& p) {
        if (!p) {
            seen += " null";
            return;
        }
        // The first byte the reader noted is the name's, however the name was written.
        EXPECT_EQ(p->NameLead, p->Name && !p->Name->empty() ? p->Name->front() : '\0');
        seen += ' ';
        AppendText(seen, p->Name);
        seen += '=';
        AppendText(seen, p->Value);
    });
    return seen + (end == tovrin::PropertiesEnd::Complete ? " end" : " fail");
}

// What the whole text's reading gives: the bytes repaired first.
std::string ReadRepaired(std::string_view bytes)
{
    std::string repaired;
    LogDataReader reader;
    const LogReadOutcome outcome = reader.Read(tovrin::ValidUtf8(bytes, repaired));
    return Describe(outcome, reader);
}

std::string ReadRaw(std::string_view bytes, LogDataReader& reader)
{
    const LogReadOutcome outcome = reader.Read(RawLogText{bytes, false});
    return Describe(outcome, reader);
}

std::string Page(std::string_view before, std::string_view opening, std::string_view dump, std::string_view after)
{
    return "<html><body><table><tr><td>Name</td><td>" + std::string(before) + "</td></tr></table>\n" + std::string(opening)
           + std::string(dump) + std::string(after);
}

constexpr std::string_view kOpening = R"(<script id="data-dump" type="application/json">)";
constexpr std::string_view kDump = R"({"Overview": [{"Title": "Computer", "Properties": [{"Name": "Manufacturer", "Value": "Dell"}]}]})";
constexpr std::string_view kClosing = "</script>\n</body></html>\n";

}  // namespace

TEST(LogDataReader, RawBytesReadAsTheirRepairedText)
{
    struct Case { std::string_view what; std::string page; std::string_view expected; };
    const Case cases[] = {
        {"valid", Page("x", kOpening, kDump, kClosing), "data Manufacturer=Dell end"},
        {"Latin-1 in the markup before", Page("Gr\xF6\xDF" "e", kOpening, kDump, kClosing), "data Manufacturer=Dell end"},
        {"after the dump", Page("x", kOpening, kDump, "</script>\xFF\xC3"), "data Manufacturer=Dell end"},
        {"cut sequence right before the opening", Page("x", "\xE2\x82" + std::string(kOpening), kDump, kClosing),
         "data Manufacturer=Dell end"},
        {"inside the opening's tag name", Page("x", "<script\xFF id=\"data-dump\">", kDump, kClosing), "no dump end"},
        {"inside the id", Page("x", "<script id=\"data\xC3-dump\">", kDump, kClosing), "no dump end"},
        {"in a later attribute", Page("x", "<script id=\"data-dump\" data-x=\"\xFF\">", kDump, kClosing),
         "data Manufacturer=Dell end"},
        {"lead byte before the tag's end", Page("x", "<script id='data-dump' \xE2>", kDump, kClosing),
         "data Manufacturer=Dell end"},
        {"in a value", Page("x", kOpening, R"({"Overview": [{"Properties": [{"Name": "M", "Value": "Gr)" "\xF6\xDF" R"(e"}]}]})", kClosing),
         "data M=Gr\uFFFD\uFFFDe end"},
        {"surrogate and overlong forms in a name",
         Page("x", kOpening, R"({"Overview": [{"Properties": [{"Name": ")" "\xED\xA0\x80\xC0\xAF" R"(", "Value": "v"}]}]})", kClosing),
         "data \uFFFD\uFFFD\uFFFD\uFFFD\uFFFD=v end"},
        {"in a key", Page("x", kOpening, R"({"Overview": [{"Properties": [{"Na)" "\xFF" R"(me": "M", "Value": "v"}]}]})", kClosing),
         "data -=v end"},
        {"between tokens", Page("x", kOpening, "{\"Overview\":\xFF[]}", kClosing), "failure end"},
        {"first in the dump", Page("x", kOpening, "\x80" + std::string(kDump), kClosing), "failure end"},
        {"Latin-1 no-break space first in the dump", Page("x", kOpening, "\xA0" + std::string(kDump), kClosing),
         "failure end"},
        {"UTF-8 no-break space around the dump", Page("x", kOpening, "\u00A0" + std::string(kDump) + "\u00A0", kClosing),
         "data Manufacturer=Dell end"},
        {"cut sequence last in the dump", Page("x", kOpening, std::string(kDump) + "\xF0\x9F\x98", kClosing),
         "failure end"},
        {"inside the closing tag", Page("x", kOpening, kDump, "</scr\xFFipt>"), "no dump end"},
        {"inside the first closing tag, a later one ends the dump",
         Page("x", kOpening, "null", "</scr\xFFipt><script></script>"), "failure end"},
        {"a null dump after ill-formed markup", Page("\xC3\xC3", kOpening, " null ", kClosing), "absent end"},
        {"names escaped, empty, absent and repeated",
         Page("x", kOpening, R"({"Overview": [{"Properties": [{"Name": "\u004Ds", "Value": "a"}, {"Name": "", "Value": "b"},
             {"Value": "c"}, {"name": "X", "NAME": "OS", "Value": "d"}]}]})", kClosing),
         "data Ms=a =b -=c OS=d end"},
    };
    LogDataReader reader;  // one reader for all: nothing of one log may reach the next
    for (const Case& c : cases) {
        EXPECT_EQ(ReadRepaired(c.page), c.expected) << c.what;
        EXPECT_EQ(ReadRaw(c.page, reader), c.expected) << c.what;
    }
}

// Ill-formed sequences put anywhere in a page, near its markers most often: the raw reading and
// the repaired reading agree every time.
TEST(LogDataReader, RawAndRepairedReadingsAgreeWhereverBytesAreIllFormed)
{
    const std::string page = Page("Gr\xC3\xB6\xC3\x9F" "e", kOpening,
                                  R"({"AppInfo": [{"Properties": [{"Name": "Tool", "Value": "x"}]}],)"
                                  "\n  \"Overview\": [{\"Title\": \"\u20AC\", \"Properties\": [{\"Name\": \"A\", \"Value\": \"\\u00e9\"},"
                                  "{\"Name\": \"B\", \"Value\": \"\U0001F600\"}]}]}\u00A0",
                                  kClosing);
    const std::string_view illFormed[] = {"\x80", "\xFF", "\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xED\xA0\x80", "\xC0\xAF",
                                          "\xF4\x90\x80\x80", "\xE0\x80"};
    // The places next to a marker: both sides of each "<", ">" and quote.
    std::vector<std::size_t> markers;
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '<' || page[i] == '>' || page[i] == '"') {
            markers.push_back(i);
            markers.push_back(i + 1);
        }
    }
    std::mt19937_64 random(20260418);
    LogDataReader reader;
    for (int round = 0; round < 4000; ++round) {
        std::string bytes = page;
        const int faults = 1 + static_cast<int>(random() % 3);
        for (int f = 0; f < faults; ++f) {
            const std::size_t at = random() % 2 == 0 ? markers[random() % markers.size()] : random() % (bytes.size() + 1);
            bytes.insert(std::min(at, bytes.size()), illFormed[random() % std::size(illFormed)]);
        }
        // Now and then a byte of a character is dropped, which cuts that character short.
        if (random() % 4 == 0)
            bytes.erase(random() % bytes.size(), 1);
        ASSERT_EQ(ReadRaw(bytes, reader), ReadRepaired(bytes)) << "round " << round;
    }
}

// End to end on a generated folder with broken logs of every kind (UTF-16 files, byte-order marks,
// Latin-1 bytes, bad JSON): each file read raw gives what its checked text gives.
TEST(LogDataReader, RawFileReadingAgreesWithTheTextOnACorpus)
{
    tovrin::test::FixtureFolder fixture;
    const auto manifest = tovrin::corpus::GenerateCorpus(
        fixture.Path(), {.count = 400, .seed = 11, .sizeKb = 12, .brokenFraction = 0.6});
    tovrin::LogReaders checked;
    tovrin::LogReaders raw;
    int withData = 0;
    for (const auto& entry : manifest.Entries()) {
        const std::string path = fixture.Path(entry.relativePath);
        const auto text = checked.File.Read(tovrin::NativePath(path), tovrin::FileSharing::Read);
        const auto bytes = raw.File.ReadRaw(tovrin::NativePath(path), tovrin::FileSharing::Read);
        ASSERT_EQ(text.has_value(), bytes.has_value()) << path;
        if (!text)
            continue;
        const LogReadOutcome outcome = checked.Data.Read(*text);
        withData += outcome == LogReadOutcome::Data ? 1 : 0;
        EXPECT_EQ(Describe(raw.Data.Read(*bytes), raw.Data), Describe(outcome, checked.Data)) << path;
    }
    EXPECT_GT(withData, 100);
}
