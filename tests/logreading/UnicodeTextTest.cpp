#include <gtest/gtest.h>

#include "logreading/UnicodeText.h"

using namespace std::literals;

using tovrin::TrimUnicodeWhiteSpace;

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
