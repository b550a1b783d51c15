/*
 * Checks ReadLogData, which takes the JSON from a page's data-dump script element. The result is
 * NoDataDump, LogReadFailure, or a LogDocument that is empty when the JSON is null. Page wraps a
 * dump in a fixed HTML page, OutcomeOf reduces the result variant to four outcomes, and Visit
 * walks a document with AllProperties, recording each property and whether the walk completed.
 * AppInfo sections are visited before Overview sections, whatever their order in the JSON.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logreading/ReadLogData.h"
#include "logreading/data/AllProperties.h"

using namespace std::literals;
using tovrin::LogData;
using tovrin::LogDocument;
using tovrin::LogReadFailure;
using tovrin::LogReadResult;
using tovrin::NoDataDump;
using tovrin::PropertiesEnd;
using tovrin::ReadLogData;

namespace {

// The dump is inserted raw, so quotes, entities and tags in it reach the reader unescaped.
std::string Page(std::string_view dump)
{
    return "<!DOCTYPE html>\n<html><head><title>PC-0001</title></head><body>\n"
           "<table><tr><td>Manufacturer</td><td>Dell Inc.</td></tr></table>\n"
           "<script id=\"data-dump\" type=\"application/json\">" + std::string(dump) + "</script>\n</body></html>\n";
}

enum class Outcome { NoDump, Absent, Data, Failure };

Outcome OutcomeOf(const LogReadResult& result)
{
    if (std::holds_alternative<NoDataDump>(result))
        return Outcome::NoDump;
    if (std::holds_alternative<LogReadFailure>(result))
        return Outcome::Failure;
    // Absent and Data are both a LogDocument. An empty one came from a JSON null.
    return std::get<LogDocument>(result) ? Outcome::Data : Outcome::Absent;
}

// Every property visited, written as name=value with "-" for an absent text and "null" for an
// absent entry, then how the visit ended.
std::string Visit(const LogDocument& data)
{
    std::string seen;
    // This callback returns nothing, so the walk ends only at the last property or at a null
    // section, which reports failure.
    const PropertiesEnd end = tovrin::AllProperties(data, [&](const std::optional<tovrin::Property>& p) {
        if (!p)
            seen += "null ";
        else
            seen += p->Name.value_or("-") + "=" + p->Value.value_or("-") + " ";
    });
    return seen + (end == PropertiesEnd::Complete ? "end" : "fail");
}

std::string VisitJson(std::string_view json)
{
    const LogReadResult result = ReadLogData(Page(json));
    EXPECT_TRUE(std::holds_alternative<LogDocument>(result)) << json;
    // A failed read returns "", so the mismatch with the expected visit shows alongside the failed
    // EXPECT.
    return std::holds_alternative<LogDocument>(result) ? Visit(std::get<LogDocument>(result)) : "";
}

}  // namespace

TEST(ReadLogData, HasThreeOutcomes)
{
    struct Case { std::string text; Outcome outcome; };
    // Both NoDump cases lack the script element. Failure means the element exists but its content
    // is not valid JSON.
    const Case cases[] = {
        {"<html><body>No dump here</body></html>", Outcome::NoDump},
        {"", Outcome::NoDump},
        {Page("null"), Outcome::Absent},
        {Page("{}"), Outcome::Data},
        // White space around the JSON is removed first, no-break spaces included.
        {Page("\n\u00A0  {\"AppInfo\": []}\r\n\u3000"), Outcome::Data},
        {Page(" \n null \n "), Outcome::Absent},
        // Empty or blank dumps, character references and an early closing tag break the JSON.
        {Page(""), Outcome::Failure},
        {Page(" \n\t "), Outcome::Failure},
        {Page("{&quot;AppInfo&quot;: []}"), Outcome::Failure},
        {Page(R"({"AppInfo": [{"Title": "</script>"}]})"), Outcome::Failure},
        {Page("{\"x\": 1,}"), Outcome::Failure},
        // Only the first dump is read, however good the second is.
        {Page("{bad") + Page("{}"), Outcome::Failure},
        {Page("null") + Page("{bad"), Outcome::Absent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutcomeOf(ReadLogData(c.text)), c.outcome) << c.text;
}

TEST(ReadLogData, VisitsAppInfoThenOverviewProperties)
{
    struct Case { std::string_view json; std::string_view visited; };
    // A null property entry is reported and the walk goes on. A null section stops the walk at
    // that point, before anything in later sections. Names and values keep their surrounding
    // spaces.
    const Case cases[] = {
        {R"({"Overview": [{"Properties": [{"Name": "P3", "Value": "3"}]}],
             "AppInfo": [{"Properties": [{"Name": "P1", "Value": "1"}, {"Name": "P2"}]}, {"Title": "t"}]})",
         "P1=1 P2=- P3=3 end"},
        {R"({"Overview": [{"Properties": [{"Name": "P3", "Value": "3"}]}]})", "P3=3 end"},
        {R"({"Overview": [{"Properties": [{"Name": "P3", "Value": "3"}]}, null,
                          {"Properties": [{"Name": "P4"}]}]})",
         "P3=3 fail"},
        {R"({"AppInfo": [null], "Overview": [{"Properties": [{"Name": "P3"}]}]})", "fail"},
        {R"({"Overview": [{"Properties": [null, {"Name": " N ", "Value": " v "}, {}]}]})",
         "null  N = v  -=- end"},
        {R"({})", "end"},
        {"null", "end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VisitJson(c.json), c.visited) << c.json;
}

TEST(ReadLogData, VisitCanStopEarly)
{
    const LogReadResult result =
        ReadLogData(Page(R"({"Overview": [{"Properties": [{"Name": "A"}, {"Name": "B"}]}, null]})"));
    std::vector<std::string> names;
    // The callback returns false after the first name, so B is never visited and the later null
    // section is never reached. A stop by the callback still counts as Complete.
    const PropertiesEnd end = tovrin::AllProperties(std::get<LogDocument>(result), [&](const auto& p) {
        names.push_back(*p->Name);
        return names.size() < 1;
    });
    EXPECT_EQ(names, std::vector<std::string>{"A"});
    EXPECT_EQ(end, PropertiesEnd::Complete);
}
