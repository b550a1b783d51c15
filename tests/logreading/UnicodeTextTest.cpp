#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "logreading/text/UnicodeText.h"

using namespace std::literals;

using tovrin::TrimUnicodeWhiteSpace;
using tovrin::ValidUtf8;

TEST(UnicodeText, TrimsEveryWhiteSpaceKindAtBothEnds)
{
    struct Case { std::string_view in, out; };
    const Case cases[] = {
        {"", ""},
        {" \t\r\n\v\f", ""},
        {"\u00A0{}\u00A0", "{}"},
        {"\u0085\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000x\u3000", "x"},
        {" a b ", "a b"},
        // Not white space: NUL, zero-width space, byte-order mark.
        {"\0x"sv, "\0x"sv},
        {"\u200Bx\uFEFF", "\u200Bx\uFEFF"},
        // A lead byte alone at the end is not mistaken for a white-space form.
        {"x\xC2", "x\xC2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrimUnicodeWhiteSpace(c.in), c.out) << c.in;
}

TEST(UnicodeText, ValidUtf8IsTheBytesThemselves)
{
    for (const std::string_view bytes : {""sv, "pc-01.html"sv, "Größe € \U0001F600\U0010FFFF"sv, "a\0b"sv}) {
        std::string storage;
        const std::string_view text = ValidUtf8(bytes, storage);
        EXPECT_EQ(text.data(), bytes.data()) << bytes;  // not copied
        EXPECT_EQ(text.size(), bytes.size()) << bytes;
        EXPECT_TRUE(storage.empty()) << bytes;

        EXPECT_EQ(ValidUtf8(std::string(bytes)), bytes);
    }
    // Text of its own is handed back, buffer and all (long enough to have a buffer to hand on).
    std::string owned(100, 'x');
    const char* const data = owned.data();
    EXPECT_EQ(ValidUtf8(std::move(owned)).data(), data);
}

TEST(UnicodeText, EachMaximalIllFormedSubpartBecomesOneReplacement)
{
    const std::string r = "\uFFFD";
    struct Case { std::string_view name, bytes; std::string text; };
    const Case cases[] = {
        {"Latin-1 letter", "caf\xE9", "caf" + r},
        {"lone continuations", "a\x80\xBF" "b", "a" + r + r + "b"},
        {"leads that never begin a character", "\xC0\xC1\xF5\xFF", r + r + r + r},
        {"truncated two of three", "pc\xE2\x82.html", "pc" + r + ".html"},
        {"truncated three of four", "\xF0\x9F\x98" "A", r + "A"},
        {"lead before lead", "\xC3\xE2\x82\xAC", r + "\u20AC"},
        {"overlong two bytes", "\xC0\xAF", r + r},
        {"overlong three bytes", "\xE0\x80\xAF", r + r + r},
        {"overlong four bytes", "\xF0\x80\x80\xAF", r + r + r + r},
        {"surrogate", "\xED\xA0\x80", r + r + r},
        {"above U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"cut at the end, lead alone", "ab\xC3", "ab" + r},
        {"cut at the end, valid prefix", "ab\xF0\x9F\x98", "ab" + r},
        {"cut at the end, invalid prefix", "ab\xF0\x80", "ab" + r + r},
        {"only the bad bytes change", "\xFF\x00\xFF"sv, r + "\0"s + r},
    };
    for (const Case& c : cases) {
        std::string storage;
        EXPECT_EQ(ValidUtf8(c.bytes, storage), c.text) << c.name;
        EXPECT_EQ(ValidUtf8(std::string(c.bytes)), c.text) << c.name;
        EXPECT_LE(c.text.size(), tovrin::MaxRepairedUtf8Length(c.bytes.size())) << c.name;
    }
}

namespace {

// Well-formed UTF-8 by the Unicode standard's table 3-7 (each lead byte with the ranges its
// following bytes may take), checked the plain way: the yardstick of both checks.
bool WellFormedByTheTable(std::string_view bytes)
{
    struct Row {
        unsigned char leadFirst, leadLast;
        std::pair<unsigned char, unsigned char> rest[3];
        int restCount;
    };
    constexpr std::pair<unsigned char, unsigned char> k80BF{0x80, 0xBF};
    const Row table[] = {
        {0x00, 0x7F, {}, 0},
        {0xC2, 0xDF, {k80BF}, 1},
        {0xE0, 0xE0, {{0xA0, 0xBF}, k80BF}, 2},
        {0xE1, 0xEC, {k80BF, k80BF}, 2},
        {0xED, 0xED, {{0x80, 0x9F}, k80BF}, 2},
        {0xEE, 0xEF, {k80BF, k80BF}, 2},
        {0xF0, 0xF0, {{0x90, 0xBF}, k80BF, k80BF}, 3},
        {0xF1, 0xF3, {k80BF, k80BF, k80BF}, 3},
        {0xF4, 0xF4, {{0x80, 0x8F}, k80BF, k80BF}, 3},
    };
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const Row* row = nullptr;
        for (const Row& candidate : table) {
            if (lead >= candidate.leadFirst && lead <= candidate.leadLast)
                row = &candidate;
        }
        if (row == nullptr || bytes.size() - at <= static_cast<std::size_t>(row->restCount))
            return false;
        for (int i = 0; i < row->restCount; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[at + 1 + i]);
            if (byte < row->rest[i].first || byte > row->rest[i].second)
                return false;
        }
        at += 1 + row->restCount;
    }
    return true;
}

}  // namespace

// Both checks, simdjson's (Linux) and our own (the Windows build's), against the table: every
// sequence of one and two bytes, and of three and four bytes made of the bytes where the ranges
// begin and end, each after ASCII runs of every length up to nine (so that the eight-byte steps of
// our own meet it at every offset) and before a tail of ASCII.
TEST(UnicodeText, Utf8ChecksAgreeWithTheStandardsTable)
{
    const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                   0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4,
                                   0xF5, 0xFF};
    std::vector<std::string> sequences;
    for (int first = 0; first < 256; ++first) {
        sequences.push_back(std::string(1, static_cast<char>(first)));
        for (int second = 0; second < 256; ++second)
            sequences.push_back({static_cast<char>(first), static_cast<char>(second)});
    }
    for (const unsigned char a : edges)
        for (const unsigned char b : edges)
            for (const unsigned char c : edges) {
                const std::string three{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
                sequences.push_back(three);
                for (const unsigned char d : edges)
                    sequences.push_back(three + static_cast<char>(d));
            }
    int failures = 0;
    for (const std::string& sequence : sequences) {
        for (std::size_t run = 0; run <= 9 && failures < 10; ++run) {
            const std::string bytes = std::string(run, 'a') + sequence + "<td>tail</td>";
            const bool expected = WellFormedByTheTable(bytes);
            if (tovrin::IsValidUtf8(bytes) != expected || tovrin::IsValidUtf8Scalar(bytes) != expected) {
                ++failures;
                ADD_FAILURE() << "after " << run << " ASCII bytes: " << testing::PrintToString(sequence);
            }
        }
    }
}
