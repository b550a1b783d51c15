#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "logreading/json/DataDump.h"

using namespace std::literals;
using tovrin::DataDump;

namespace {

std::optional<std::string> Dump(std::string_view html)
{
    const auto match = DataDump::Shared().FirstMatch(html);
    return match ? std::optional<std::string>(*match) : std::nullopt;
}

}  // namespace

TEST(DataDump, FindsTheFirstQualifyingElement)
{
    struct Case { std::string_view html; std::optional<std::string_view> dump; };
    const Case cases[] = {
        {R"(<html><script id="data-dump">{"a":1}</script></html>)", R"({"a":1})"},
        {R"(<script id='data-dump'>X</script>)", "X"},
        {R"(<script id="data-dump'>X</script>)", "X"},
        {R"(<script id='data-dump">X</script>)", "X"},
        // Further attributes and line breaks up to the first ">" are passed over.
        {"<script id=\"data-dump\" type=\"application/json\"\n  data-x='1'>X</script>", "X"},
        {"<script id=\"data-dump\"\u00A0\u3000>X</script>", "X"},
        {R"(<script id="data-dump"x>X</script>)", "X"},
        // The id must be the first attribute, lower case, one blank after the tag name.
        {R"(<script type="application/json" id="data-dump">X</script>)", std::nullopt},
        {R"(<SCRIPT id="data-dump">X</script>)", std::nullopt},
        {R"(<script  id="data-dump">X</script>)", std::nullopt},
        {"<script\tid=\"data-dump\">X</script>", std::nullopt},
        {"<script\nid=\"data-dump\">X</script>", std::nullopt},
        {R"(<script id = "data-dump">X</script>)", std::nullopt},
        {R"(<script id=data-dump>X</script>)", std::nullopt},
        {R"(<script id="data-dumpX">X</script>)", std::nullopt},
        {R"(<script id="Data-Dump">X</script>)", std::nullopt},
        // ... unless a later element qualifies.
        {R"(<script type="x" id="data-dump">A</script><script id="data-dump">B</script>)", "B"},
        // A ">" inside a later attribute value ends the start tag there.
        {R"(<script id="data-dump" data-x="a>b">X</script>)", R"(b">X)"},
        // Without its own closing tag, the dump runs to the next element's closing tag.
        {R"(<script id="data-dump">X<p>y</p><script>z</script>)", "X<p>y</p><script>z"},
        // An opening without any closing tag after it matches nothing.
        {R"(<p>x</p><script id="data-dump">{"AppInfo":[]})", std::nullopt},
        // Other script elements before it are passed over; of two dumps the first counts.
        {R"(<script id="other">a</script><script src="x.js"></script><script id="data-dump">X</script>)", "X"},
        {R"(<script id="data-dump">first</script><script id="data-dump">second</script>)", "first"},
        // Only "</script>" exactly ends the dump.
        {R"(<script id="data-dump">a</SCRIPT>b</script >c</script>)", "a</SCRIPT>b</script >c"},
        // Empty and blank elements, and the shortest possible match (32 characters).
        {R"(<script id="data-dump"></script>)", ""},
        {"<script id=\"data-dump\">\n  \n</script>", "\n  \n"},
        {R"(<script id="data-dump"></script)", std::nullopt},
        {"", std::nullopt},
        {R"(<script id="data-dump">)", std::nullopt},
        // Case and culture play no part; other characters and lines around do not matter.
        {"\xEF\xBB\xBFx\n<script id=\"data-dump\">\nline1\nline2\n</script>\n", "\nline1\nline2\n"},
    };
    for (const Case& c : cases) {
        const auto expected = c.dump ? std::optional<std::string>(*c.dump) : std::nullopt;
        EXPECT_EQ(Dump(c.html), expected) << c.html;
    }
}

TEST(DataDump, SearchesLongTextsToTheirEndInLinearTime)
{
    // Many openings without any closing tag: a search that retried every opening against the rest
    // of the text would take hours on this.
    std::string html;
    for (int i = 0; i < 200000; ++i)
        html += "<script id=\"data-dump\">{\"k\":1}";
    EXPECT_EQ(Dump(html), std::nullopt);

    // Megabytes of near-miss openings before the real one, and a dump of several megabytes.
    std::string page;
    for (int i = 0; i < 100000; ++i)
        page += "<script id=\"data-dumb\"><script id=x";
    const std::string big(4 << 20, 'x');
    page += "<script id=\"data-dump\">" + big + "</script>";
    EXPECT_EQ(Dump(page), big);
}
