/*
 * Tests AppJsonContext::Default().ReadLogData, which reads a log's JSON into a LogDocument or a
 * LogReadFailure. A document that is present holds LogData with optional AppInfo and Overview
 * section lists. The cases pin down several rules: document order is kept; absent and empty are
 * told apart; keys match without regard to case and the last occurrence wins; escapes are decoded;
 * syntax is strict JSON; and at most sixty-four containers may be open. Read, Fails and ReadData
 * wrap the call, while Nested and P build inputs and expected values.
 */
#include <gtest/gtest.h>

#include <string>

#include "logreading/json/AppJsonContext.h"

using namespace std::literals;
using tovrin::AppJsonContext;
using tovrin::LogData;
using tovrin::LogDocument;
using tovrin::LogReadFailure;
using tovrin::Property;
using tovrin::Section;

namespace {

tovrin::JsonReadResult Read(std::string_view json)
{
    return AppJsonContext::Default().ReadLogData(json);
}

bool Fails(std::string_view json)
{
    // Only a LogReadFailure counts as failing; a document read as null does not.
    return std::holds_alternative<LogReadFailure>(Read(json));
}

// The LogData of a document that must be read; fails the test when it is not.
LogData ReadData(std::string_view json)
{
    auto result = Read(json);
    auto* document = std::get_if<LogDocument>(&result);
    // A document read from "null" converts to false and is treated as not read; ADD_FAILURE
    // records the failure without stopping, and an empty LogData lets the test go on.
    if (document == nullptr || !*document) {
        ADD_FAILURE() << "not read as LogData: " << json;
        return {};
    }
    // The first dereference reaches the LogDocument, the second the LogData inside it.
    return std::move(**document);
}

std::string Nested(int depth, std::string_view inner = "")
{
    // Nested(2, "{}") gives "[[{}]]": depth brackets on each side of the inner text.
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(inner)
        + std::string(static_cast<std::size_t>(depth), ']');
}

Property P(std::optional<std::string> name, std::optional<std::string> value)
{
    return Property{std::move(name), std::move(value)};
}

}  // namespace

TEST(AppJsonContext, ReadsListsSectionsAndPropertiesInDocumentOrder)
{
    // A null entry stays as an absent section or property; a missing Title, Properties, Name or
    // Value is absent, which differs from an empty string.
    const LogData data = ReadData(R"({
        "AppInfo": [{"Title": "Report", "Properties": [{"Name": "Tool", "Value": "Pellune"}]}],
        "Overview": [
            {"Title": "Computer", "Properties": [{"Name": "Manufacturer", "Value": "Dell Inc."},
                                                 {"Name": "Chassis", "Value": "10"}]},
            null,
            {"Properties": [null, {"Name": "RAM"}, {"Value": "", "Name": null}]},
            {"Title": "No properties"}
        ]})");
    const LogData expected{
        LogData::SectionList{Section{"Report", {{P("Tool", "Pellune")}}}},
        LogData::SectionList{
            Section{"Computer", {{P("Manufacturer", "Dell Inc."), P("Chassis", "10")}}},
            std::nullopt,
            Section{std::nullopt, {{std::nullopt, P("RAM", std::nullopt), P(std::nullopt, "")}}},
            Section{"No properties", std::nullopt},
        },
    };
    EXPECT_EQ(data, expected);
}

TEST(AppJsonContext, AbsentIsNotEmpty)
{
    // "{}" gives LogData with both lists absent, while "null" gives an empty LogDocument, also
    // with blanks around it.
    EXPECT_EQ(ReadData("{}"), LogData{});
    EXPECT_EQ(Read("null"), tovrin::JsonReadResult(LogDocument{}));
    EXPECT_EQ(Read(" \t\r\nnull\n"), tovrin::JsonReadResult(LogDocument{}));
    EXPECT_EQ(ReadData(R"({"AppInfo": null, "Overview": []})"),
              (LogData{std::nullopt, LogData::SectionList{}}));
    // An empty Properties array and an empty Title read as present but empty.
    const LogData::SectionList emptyProperties{Section{"", std::vector<std::optional<Property>>{}}};
    EXPECT_EQ(ReadData(R"({"Overview": [{"Properties": [], "Title": ""}]})").Overview, emptyProperties);
}

TEST(AppJsonContext, MatchesKeysIgnoringCaseAndTheLastOccurrenceWins)
{
    // The later "AppInfo" replaces the whole "appinfo" list, and within a property the null
    // "VALUE" overrides "1"; the escaped key matches Overview after decoding, and top-level Name,
    // Value and Title are ignored whatever they hold.
    const LogData data = ReadData(R"({
        "appinfo": [{"TITLE": "a", "properties": [{"nAmE": "n", "VALUE": "1", "value": "2"}]}],
        "AppInfo": [{"tItLe": "b", "Properties": [{"Name": "x", "Value": "1", "VALUE": null}]}],
        "\u004Fverview": [], "Name": "not a field here", "Value": 5, "Title": [1, {"a": null}]
    })");
    EXPECT_EQ(data, (LogData{LogData::SectionList{Section{"b", {{P("x", std::nullopt)}}}},
                             LogData::SectionList{}}));
    // The simple upper-case mapping takes dotless i and long s to ASCII letters as well.
    EXPECT_EQ(ReadData("{\"app\u0131nfo\": [], \"Overview\": [{\"Propertie\u017F\": []}]}"),
              (LogData{LogData::SectionList{},
                       LogData::SectionList{Section{std::nullopt, std::vector<std::optional<Property>>{}}}}));
    // Anything else is another key.
    EXPECT_EQ(ReadData(R"({"App Info": [], "AppInfo ": [], "AppInf": [], "Overviews": []})"), LogData{});
}

TEST(AppJsonContext, DecodesEveryEscapeOfATextAndKeepsRawUtf8)
{
    const LogData data = ReadData(
        R"({"AppInfo":[{"Title":"q\" b\\ s\/ \b\f\n\r\t \u00e9\u20AC \uD83D\uDE00 \u0000.","Properties":[{"Value":"Größe 😀"}]}]})");
    EXPECT_EQ(data.AppInfo->at(0)->Title, "q\" b\\ s/ \b\f\n\r\t \u00E9\u20AC \U0001F600 \0."s);
    EXPECT_EQ(data.AppInfo->at(0)->Properties->at(0)->Value, "Größe 😀");
}

TEST(AppJsonContext, AcceptsEveryValidValueWhereNoFieldIsNamed)
{
    // Values under unknown keys are only checked for syntax, so huge exponents and integers longer
    // than any machine type pass.
    const std::string_view accepted[] = {
        R"({"x": [0, -0, 1, -1, 0.5, -12.25e+3, 1E2, 1e-2, 1e400, -123456789012345678901234567890]})",
        R"({"x": [true, false, null, "", "s", {}, [], {"a": {"b": [null]}}, [[[]]]]})",
        // Keys and strings of skipped values are checked for syntax only: lone surrogates pass.
        R"({"x": "\uD800", "y": {"\uDC00": "\uD800\u0041"}, "z": ["\ud83d"]})",
        R"({"x": "\"\\\/\b\f\n\r\t\u0000\u001F\uFFFF", "\u0078": 1})",
        "{\"x\": \"\x7F \xC3\xA9\"}",
        R"( {"Overview":[]} )",
        "\t\r\n{}\n\r\t",
    };
    for (std::string_view json : accepted)
        EXPECT_FALSE(Fails(json)) << json;
}

TEST(AppJsonContext, RejectsEveryBrokenDocument)
{
    // Each entry must fail on its own, covering top-level shape, field types, comments and
    // trailing commas, bad literals and numbers, string syntax, lone surrogates, object syntax and
    // stray white space.
    const std::string_view rejected[] = {
        // Not exactly one object or null.
        "", " ", "[]", R"("s")", "1", "true", "false", "{}{}", "{} {}", "{}x", "{} 1", "null null",
        "nullx", "{}}", "{", R"({"AppInfo":[)", "Null", "NULL", "nul",
        // The type of each field.
        R"({"AppInfo":{}})", R"({"AppInfo":"x"})", R"({"AppInfo":1})", R"({"Overview":true})",
        R"({"AppInfo":[1]})", R"({"AppInfo":["s"]})", R"({"AppInfo":[[]]})", R"({"Overview":[false]})",
        R"({"AppInfo":[{"Properties":"x"}]})", R"({"AppInfo":[{"Properties":{}}]})",
        R"({"AppInfo":[{"Properties":[1]}]})", R"({"AppInfo":[{"Properties":[[]]}]})",
        R"({"AppInfo":[{"Title":1}]})", R"({"AppInfo":[{"Title":true}]})", R"({"AppInfo":[{"Title":{}}]})",
        R"({"AppInfo":[{"Title":[]}]})", R"({"Overview":[{"Properties":[{"Name":"a","Value":5}]}]})",
        R"({"Overview":[{"Properties":[{"Name":false}]}]})",
        // Comments and trailing commas, anywhere.
        "/*c*/{}", "{}/*c*/", "{}//c", "{/*c*/}", R"({"x":1/*c*/})", "#c\n{}", R"({"x":1,})",
        R"({"x":[1,]})", R"({"AppInfo":[{},]})", R"({"AppInfo":[{"Properties":[{},]}]})", "{,}",
        R"({"x":[,1]})", R"({"x":[1,,2]})", R"({"x":{"a":1,}})", R"({"x":1,,"y":2})",
        // Literals and numbers of skipped values.
        R"({"x":tru})", R"({"x":True})", R"({"x":nul})", R"({"x":nulll})", R"({"x":NaN})",
        R"({"x":Infinity})", R"({"x":-Infinity})", R"({"x":undefined})", R"({"Overview":nul})",
        R"({"Overview":[nulx]})", R"({"x":01})", R"({"x":-01})", R"({"x":-})", R"({"x":1.})",
        R"({"x":.5})", R"({"x":+1})", R"({"x":1e})", R"({"x":1e+})", R"({"x":0x10})", R"({"x":1.5e})",
        R"({"x":- 1})", R"({"x":1 2})", R"({"x":[1 2]})", R"({"x":1.2.3})", R"({"x":１})",
        // Strings: raw control characters, bad escapes, wrong quotes, no end.
        "{\"x\":\"a\nb\"}", "{\"x\":\"a\tb\"}", "{\"x\":\"\x01\"}", "{\"x\x1F\":1}",
        "{\"Overview\":[{\"Title\":\"a\rb\"}]}", R"({"x":"\x"})", R"({"x":"\a"})", R"({"x":"\u12"})",
        R"({"x":"\u12G4"})", R"({"x":"\U0041"})", R"({"x":'s'})", R"({"x":"abc)", R"({"x":"abc\"})",
        R"({"x":"\)", "{\"x\":\"\\\n\"}",
        // A text read into a field must be valid Unicode.
        R"({"Overview":[{"Title":"\uD800"}]})", R"({"Overview":[{"Title":"\uDC00"}]})",
        R"({"Overview":[{"Title":"\uD800\u0041"}]})", R"({"Overview":[{"Title":"\uD800x"}]})",
        R"({"\uD800":1})", R"({"AppInfo":[{"\uDFFF":1}]})",
        // Object syntax.
        "{x:1}", "{'x':1}", R"({"x" 1})", R"({"x":})", R"({"x"})", R"({"x":1 "y":2})", R"({"x"::1})",
        R"({1:1})", R"({"x":{"a" 1}})", R"({"x":{a:1}})", "{\"x\":1}\x00"sv, "\x00{}"sv,
        // White space outside JSON's four characters.
        "{\"x\":1\f}", "{\"x\":\v1}", "{\u00A0}", "\u00A0{}",
    };
    for (std::string_view json : rejected)
        EXPECT_TRUE(Fails(json)) << json;
}

TEST(AppJsonContext, AllowsSixtyFourOpenContainersAndNoMore)
{
    // The top-level object is the first level.
    EXPECT_FALSE(Fails(R"({"x":)" + Nested(63) + "}"));
    EXPECT_TRUE(Fails(R"({"x":)" + Nested(64) + "}"));
    // 62 arrays around an object, plus the top level, reach exactly 64.
    EXPECT_FALSE(Fails(R"({"x":)" + Nested(62, "{}") + "}"));
    EXPECT_TRUE(Fails(R"({"x":)" + Nested(63, "{}") + "}"));
    // Deep values beside the read structure count the same way.
    EXPECT_FALSE(Fails(R"({"Overview":[{"Properties":[{"Name":"n","x":)" + Nested(59) + "}]}]}"));
    EXPECT_TRUE(Fails(R"({"Overview":[{"Properties":[{"Name":"n","x":)" + Nested(60) + "}]}]}"));
    // Depth is about open containers, not about how many were opened before.
    std::string wide = R"({"x":[)";
    for (int i = 0; i < 1000; ++i)
        wide += Nested(60) + ",";
    wide += "1]}";
    // A thousand siblings, each 60 deep inside the object and outer array, never have more than 62
    // open at once.
    EXPECT_FALSE(Fails(wide));
    // A very deep document fails without exhausting the stack.
    EXPECT_TRUE(Fails(R"({"x":)" + Nested(1000000) + "}"));
}
