#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "logreading/text/BytePattern.h"

using namespace std::literals;
using tovrin::BytePattern;

namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The data dump's opening, filtered on "<" and the "-" of the id, and the closing tag.
constexpr BytePattern kOpening("<script id=\"data-dump\"", 16, '"', '\'');
constexpr BytePattern kClosing("</script>", 8);

// Every block width the search may use: AVX2 (where the processor has it), SSE2, none.
constexpr std::size_t kBlockWidths[] = {32, 16, 1};

// The first match by the definition, one position after the other.
std::size_t Reference(std::string_view text, std::string_view pattern, std::size_t from)
{
    for (std::size_t i = from; i + pattern.size() <= text.size(); ++i) {
        bool matches = true;
        for (std::size_t k = 0; k < pattern.size() && matches; ++k) {
            const bool eitherQuote = pattern[k] == '"' && (text[i + k] == '"' || text[i + k] == '\'');
            matches = eitherQuote || text[i + k] == pattern[k];
        }
        if (matches)
            return i;
    }
    return kNone;
}

void ExpectFound(const BytePattern& pattern, std::string_view literal, std::string_view text, std::size_t from,
                 const std::string& what)
{
    const std::size_t expected = Reference(text, literal, from);
    for (const std::size_t width : kBlockWidths)
        ASSERT_EQ(pattern.FindWithBlocksUpTo(text, from, width), expected) << what << ", blocks of " << width;
    ASSERT_EQ(pattern.Find(text, from), expected) << what;
}

}  // namespace

TEST(BytePattern, FindsTheFirstOccurrenceWithEitherQuote)
{
    struct Case { std::string_view text; std::size_t from; std::size_t found; };
    const Case cases[] = {
        {R"(<script id="data-dump">)", 0, 0},
        {R"(<script id='data-dump'>)", 0, 0},
        {R"(<script id="data-dump'>)", 0, 0},
        {R"(x<script id='data-dump">)", 0, 1},
        // Near misses: each differs from the opening at one place; the filter's two places too.
        {R"(<script id=`data-dump">)", 0, kNone},
        {R"(<script id="data-dumb">)", 0, kNone},
        {R"(<script id="data_dump">)", 0, kNone},
        {R"([script id="data-dump">)", 0, kNone},
        {R"(<Script id="data-dump">)", 0, kNone},
        {R"(<script id="data-dump)", 0, kNone},
        {R"(<script id="data-dump"<script id="data-dump")", 1, 22},
        {R"(<<script id='data-dump')", 0, 1},
        // The search starts at from, and a text shorter than the opening holds none.
        {R"(<script id="data-dump">)", 1, kNone},
        {R"(<script id="data-dump">)", 100, kNone},
        {"", 0, kNone},
        {"<", 0, kNone},
    };
    for (const Case& c : cases) {
        for (const std::size_t width : kBlockWidths)
            EXPECT_EQ(kOpening.FindWithBlocksUpTo(c.text, c.from, width), c.found) << c.text << ", blocks of " << width;
        EXPECT_EQ(kOpening.Find(c.text, c.from), c.found) << c.text;
    }
    EXPECT_EQ(kClosing.Find("a</SCRIPT></script >x</script>"), 21u);
}

// The vector steps look at blocks of 16 or 32 positions (two at a time for 32): an occurrence at any
// place in a block or across two, at the very end of the text, or after filtered positions that
// fail the full check in the same block, is found as the reference finds it.
TEST(BytePattern, FindsAtEveryPositionAndTextLength)
{
    const std::string opening = R"(<script id='data-dump">)";
    // "<" with "-" sixteen places later passes the filter but nothing else matches.
    const std::string decoy = "<aaaaaaaaaaaaaaa-";
    for (std::size_t length = opening.size(); length <= 160; ++length) {
        for (std::size_t at = 0; at + opening.size() <= length; ++at) {
            std::string text(length, 'x');
            text.replace(at, opening.size(), opening);
            ExpectFound(kOpening, R"(<script id="data-dump")", text, 0, "at " + std::to_string(at) + " of " + std::to_string(length));
            if (at >= 3)
                ExpectFound(kOpening, R"(<script id="data-dump")", text, at - 3, "from before " + std::to_string(at));
            ExpectFound(kOpening, R"(<script id="data-dump")", text, at + 1, "from after " + std::to_string(at));
            if (at >= decoy.size()) {
                text.replace(at - decoy.size(), decoy.size(), decoy);
                ExpectFound(kOpening, R"(<script id="data-dump")", text, 0, "after a decoy, at " + std::to_string(at));
            }
        }
    }
}

TEST(BytePattern, ManyFilteredPositionsThatFailTheCheck)
{
    // Every position passes the filter; only the last one is the whole pattern.
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "</scrip>";
    for (std::size_t tail = 0; tail < 40; ++tail) {
        const std::string withEnd = text + std::string(tail, '>') + "</script>";
        ExpectFound(kClosing, "</script>", withEnd, 0, "tail " + std::to_string(tail));
    }
    ExpectFound(kClosing, "</script>", text, 0, "none");
}
