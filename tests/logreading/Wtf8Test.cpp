#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "logreading/files/NativePath.h"
#include "logreading/text/UnicodeText.h"
#include "logreading/text/Wtf8.h"

using namespace std::literals;

using tovrin::Utf16ToWtf8;
using tovrin::Wtf8ToUtf16;

namespace {

constexpr char16_t kHigh = 0xD83D;  // the halves of U+1F600
constexpr char16_t kLow = 0xDE00;

std::string Hex(std::u16string_view units)
{
    std::string text;
    for (const char16_t unit : units)
        text += std::to_string(unit) + " ";
    return text;
}

}  // namespace

// Names as Windows gives them, valid UTF-16 or not, to WTF-8 and back unchanged.
TEST(Wtf8, Utf16NamesGoThereAndBackUnchanged)
{
    struct Case {
        const char* what;
        std::u16string units;
        std::string text;
    };
    const Case cases[] = {
        {"empty", u"", ""},
        {"ASCII", u"PC-01.html", "PC-01.html"},
        {"two and three bytes", u"Düsseldorf-東京", "Düsseldorf-東京"},
        {"a pair: four bytes", u"\U0001F600.html", "\U0001F600.html"},
        {"a lone high surrogate", std::u16string{u'a', kHigh, u'b'}, "a\xED\xA0\xBD" "b"},
        {"a lone low surrogate", std::u16string{u'a', kLow}, "a\xED\xB8\x80"},
        {"a high one at the end", std::u16string{u'a', kHigh}, "a\xED\xA0\xBD"},
        {"the halves swapped", std::u16string{kLow, kHigh}, "\xED\xB8\x80\xED\xA0\xBD"},
        {"a high one before a pair", std::u16string{kHigh, kHigh, kLow}, "\xED\xA0\xBD\U0001F600"},
        {"NUL and the largest", std::u16string{u'\0', 0xFFFF}, "\0\xEF\xBF\xBF"s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToWtf8(c.units), c.text) << c.what;
        EXPECT_EQ(Hex(Wtf8ToUtf16(c.text)), Hex(c.units)) << c.what;
    }
}

// Bytes that are not WTF-8 name no Windows file; each becomes U+FFFD. A high surrogate's three
// bytes followed by a low one's (which WTF-8 never writes) join into the pair, as Windows joins
// the two units.
TEST(Wtf8, BytesThatAreNotWtf8BecomeReplacements)
{
    const char16_t r = 0xFFFD;
    struct Case {
        const char* what;
        std::string text;
        std::u16string units;
    };
    const Case cases[] = {
        {"a Latin-1 byte", "caf\xE9", std::u16string{u'c', u'a', u'f', r}},
        {"overlong", "\xC0\xAF", std::u16string{r, r}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", std::u16string{r, r, r, r}},
        {"cut short", "a\xE6\x9D", std::u16string{u'a', r, r}},
        {"a lone continuation", "\x80" "b", std::u16string{r, u'b'}},
        {"halves in three bytes each", "\xED\xA0\xBD\xED\xB8\x80", std::u16string{kHigh, kLow}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(Wtf8ToUtf16(c.text)), Hex(c.units)) << c.what;
}

// Where such a name becomes text, each byte of a lone surrogate's form is a U+FFFD, as each byte
// that is not UTF-8 in a Linux name is.
TEST(Wtf8, ALoneSurrogateBecomesReplacementsAsText)
{
    const std::string name = Utf16ToWtf8(std::u16string{u'p', u'c', kHigh, u'.'});
    EXPECT_EQ(tovrin::ValidUtf8(name), "pc\uFFFD\uFFFD\uFFFD.");
}

// The core's path texts and the file system's paths make each other unchanged: bytes on Linux,
// UTF-16 through WTF-8 on Windows.
TEST(NativePath, PathTextsGoThereAndBackUnchanged)
{
    for (const std::string_view text : {""sv, "logs/PC-01.html"sv, "Düsseldorf-東京/\U0001F600.html"sv,
                                        "site\xED\xA0\xBD/pc.html"sv}) {
        EXPECT_EQ(tovrin::PathText(tovrin::NativePath(text)), text);
    }
#ifdef _WIN32
    EXPECT_EQ(tovrin::NativePath("Düsseldorf\xED\xA0\xBD").native(),
              std::wstring(L"D\u00FCsseldorf") + static_cast<wchar_t>(kHigh));
#endif
}
