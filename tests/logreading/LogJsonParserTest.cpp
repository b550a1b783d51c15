// A property of the usual plain form, {"Name": "…", "Value": "…"}, is read by a shortcut; any
// document must read the same with it as with the general steps alone.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "logreading/json/LogJsonParser.h"

using namespace std::literals;
using tovrin::FlatLogData;
using tovrin::LogDocument;
using tovrin::LogJsonParser;

namespace {

constexpr int kMaxDepth = 64;

// The document as read, or nothing when it fails.
std::optional<LogDocument> Read(std::string_view json, LogJsonParser::PlainProperties plain, int maxDepth = kMaxDepth)
{
    FlatLogData data;
    if (!LogJsonParser(json, maxDepth, data, plain).Parse())
        return std::nullopt;
    return data.ToLogDocument();
}

void ExpectSameReadings(std::string_view json, int maxDepth = kMaxDepth)
{
    EXPECT_EQ(Read(json, LogJsonParser::PlainProperties::Shortcut, maxDepth),
              Read(json, LogJsonParser::PlainProperties::GeneralSteps, maxDepth))
        << json;
}

std::string InList(std::string_view properties)
{
    return R"({"Overview": [{"Title": "t", "Properties": [)" + std::string(properties) + "]}]}";
}

// The name and value of the only property of a document, "-" for an absent text; "failure" when
// the document fails.
std::string OnlyProperty(std::string_view property)
{
    const std::optional<LogDocument> read = Read(InList(property), LogJsonParser::PlainProperties::Shortcut);
    if (!read)
        return "failure";
    const auto& entry = (*read)->Overview->at(0)->Properties->at(0);
    if (!entry)
        return "null";
    return entry->Name.value_or("-") + "|" + entry->Value.value_or("-");
}

// Plain properties in every layout, and forms just outside the plain one.
const std::string_view kProperties[] = {
    R"({"Name":"Manufacturer","Value":"Dell Inc."})",
    R"({"Name": "Manufacturer", "Value": "Dell Inc."})",
    "{\r\n\t\t\"Name\" :\t\"Manufacturer\" ,\n  \"Value\"\n:\n\"Dell Inc.\"\r\n}",
    R"( {"Name":"","Value":""} )",
    R"({"Name":"a long name of more than thirty-two bytes in all","Value":"a value as long as that, or longer still"})",
    R"({"name":"Manufacturer","VALUE":"Dell Inc."})",
    R"({"Value":"Dell Inc.","Name":"Manufacturer"})",
    R"({"Name":"Manufacturer","Value":null})",
    R"({"Name":null,"Value":"x"})",
    R"({"Name":"Manufacturer"})",
    R"({"Name":"a","Value":"b","Title":"c"})",
    R"({"Name":"a","Value":"b","Value":"c"})",
    R"({"Name":"a","Name":"b","Value":"c"})",
    R"({"Name":"C:\\Windows","Value":"\u00e9\n"})",
    R"({"Name":"a","Value":"\"quoted\""})",
    R"({"\u004Eame":"a","Value":"b"})",
    R"({"Name": "\uD83D\uDE00 \/ \b\f\r\t", "Value": "CONTOSO\\jmueller"})",
    R"({"Name":"a","Value":5})",
    R"({"Name":"\uD800","Value":"b"})",
    R"({"Name":"a","Value":"\x"})",
    R"({"Name":"a\u12","Value":"b"})",
    R"({"Name":"a","Value":"b",})",
    R"({"Name":"a" "Value":"b"})",
    R"({"Name":"a","Value":"b")",
    "{\"Name\":\"a\tb\",\"Value\":\"c\"}",
    "{\"Name\":\"a\",\"Value\":\"b\"\f}",
    R"({"Name":"a","Value":"b"}})",
    R"({"Name":"a",,"Value":"b"})",
    R"({"Name"::"a","Value":"b"})",
};

}  // namespace

TEST(LogJsonParser, PlainPropertiesInEveryLayoutAndTheFormsBesideThem)
{
    struct Case { std::string_view property; std::string_view read; };
    const Case cases[] = {
        {kProperties[0], "Manufacturer|Dell Inc."},
        {kProperties[1], "Manufacturer|Dell Inc."},
        {kProperties[2], "Manufacturer|Dell Inc."},
        {kProperties[3], "|"},
        {kProperties[4], "a long name of more than thirty-two bytes in all|a value as long as that, or longer still"},
        {kProperties[5], "Manufacturer|Dell Inc."},
        {kProperties[6], "Manufacturer|Dell Inc."},
        {kProperties[7], "Manufacturer|-"},
        {kProperties[8], "-|x"},
        {kProperties[9], "Manufacturer|-"},
        {kProperties[10], "a|b"},
        {kProperties[11], "a|c"},
        {kProperties[12], "b|c"},
        {kProperties[13], "C:\\Windows|\u00E9\n"},
        {kProperties[14], "a|\"quoted\""},
        {kProperties[15], "a|b"},
        {kProperties[16], "\U0001F600 / \b\f\r\t|CONTOSO\\jmueller"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnlyProperty(c.property), c.read) << c.property;
    for (std::size_t i = std::size(cases); i < std::size(kProperties); ++i)
        EXPECT_EQ(OnlyProperty(kProperties[i]), "failure") << kProperties[i];
    for (const std::string_view property : kProperties) {
        ExpectSameReadings(InList(property));
        ExpectSameReadings(InList(std::string(property) + "," + std::string(property)));
    }
}

// Every byte of each property changed, dropped, or given another before it: the shortcut must take
// only what the general steps read alike, and leave everything else to them.
TEST(LogJsonParser, ShortcutAndGeneralStepsAgreeOnEveryEditOfAProperty)
{
    const std::string_view bytes[] = {" ", "\n", "\"", "\\", "{", "}", "[", "]", ",", ":", "x", "N", "n", "\x01", "\xC3\xA9"};
    int documents = 0;
    for (const std::string_view property : kProperties) {
        for (std::size_t i = 0; i <= property.size(); ++i) {
            std::string before(property.substr(0, i));
            const std::string_view rest = property.substr(i);
            std::vector<std::string> edits;
            if (!rest.empty())
                edits.push_back(before + std::string(rest.substr(1)));
            for (const std::string_view b : bytes) {
                edits.push_back(before + std::string(b) + std::string(rest));
                if (!rest.empty())
                    edits.push_back(before + std::string(b) + std::string(rest.substr(1)));
            }
            for (const std::string& edited : edits) {
                // Alone, and with plain properties before and after, as the shortcut reads runs.
                ExpectSameReadings(InList(edited));
                ExpectSameReadings(InList(R"({"Name":"p","Value":"q"},)" + edited + R"(,{"Name":"r","Value":"s"})"));
                documents += 2;
            }
        }
    }
    EXPECT_GT(documents, 20000);
}

TEST(LogJsonParser, ShortcutKeepsTheDepthLimit)
{
    // The top object, the Overview list, the section, the Properties list and the property: five.
    const std::string json = InList(R"({"Name":"a","Value":"b"})");
    for (const auto plain : {LogJsonParser::PlainProperties::Shortcut, LogJsonParser::PlainProperties::GeneralSteps}) {
        EXPECT_TRUE(Read(json, plain, 5)) << "five levels allowed";
        EXPECT_FALSE(Read(json, plain, 4)) << "four levels allowed";
    }
}
