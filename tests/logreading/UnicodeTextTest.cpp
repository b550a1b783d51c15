#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "logreading/UnicodeText.h"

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
