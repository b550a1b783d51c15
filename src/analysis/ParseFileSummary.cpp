/*
 * Reads a log's text and takes the values of four properties for its tree node: the first property
 * named Manufacturer, Chassis, OS or OS Version. The walk over the properties stops once all four
 * are found; a null property entry met before then, an absent section, or text that does not read
 * as a log document gives no summary at all. The Chassis value goes through TransformValue; the
 * other three are kept as stored, absent when the property is missing or has no value.
 */
#include "analysis/ParseFileSummary.h"

#include <array>
#include <string>

#include "logreading/AllProperties.h"
#include "logreading/ReadLogData.h"
#include "logreading/TransformValue.h"

namespace tovrin {

namespace {

constexpr std::array<std::string_view, 4> kSoughtNames = {"Manufacturer", "Chassis", "OS", "OS Version"};
enum SoughtIndex { kManufacturer, kChassis, kOs, kOsVersion };

char LowerAscii(char c)
{
    // Only A to Z are folded, so bytes outside ASCII must match exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

// The first match of each sought name; a match may carry an absent value.
class FirstMatches {
public:
    bool AllFound() const { return found_ == kSoughtNames.size(); }

    void Offer(const Property& property)
    {
        if (!property.Name)
            return;
        for (std::size_t i = 0; i < kSoughtNames.size(); ++i) {
            // A name already found is not matched again, so the first property wins; one property
            // fills at most one slot.
            if (!matches_[i] && EqualsIgnoringAsciiCase(*property.Name, kSoughtNames[i])) {
                matches_[i] = &property;
                ++found_;
                return;
            }
        }
    }

    std::optional<std::string> Value(SoughtIndex index) const
    {
        // A match whose value is absent gives the same result as no match.
        return matches_[index] ? matches_[index]->Value : std::nullopt;
    }

private:
    std::array<const Property*, kSoughtNames.size()> matches_{};
    std::size_t found_ = 0;
};

// The four first matches of a read dump, or nothing when a search would reach a null entry.
std::optional<FirstMatches> FindFirstMatches(const LogDocument& document)
{
    FirstMatches matches;
    bool reachedNullEntry = false;
    const PropertiesEnd end = AllProperties(document, [&](const std::optional<Property>& property) {
        if (!property) {
            reachedNullEntry = true;
            return false;
        }
        matches.Offer(*property);
        // Returning false ends the walk, which therefore stops at the property that completes the
        // four.
        return !matches.AllFound();
    });
    // A null entry counts only if met before all four were found, since the walk stops there.
    if (reachedNullEntry || end == PropertiesEnd::AbsentSection)
        return std::nullopt;
    return matches;
}

}  // namespace

std::optional<FileSummary> ParseFileSummary(std::string_view text, const Culture& culture)
{
    const LogReadResult result = ReadLogData(text);
    const LogDocument* document = std::get_if<LogDocument>(&result);
    if (document == nullptr)
        return std::nullopt;
    const std::optional<FirstMatches> matches = FindFirstMatches(*document);
    if (!matches)
        return std::nullopt;
    // Passed to TransformValue under the sought spelling, so it sees "Chassis" whatever case the
    // log used.
    const std::optional<std::string> chassis = matches->Value(kChassis);
    return FileSummary{
        matches->Value(kManufacturer),
        TransformValue(std::optional<std::string_view>(kSoughtNames[kChassis]),
                       chassis ? std::optional<std::string_view>(*chassis) : std::nullopt, culture),
        matches->Value(kOs),
        matches->Value(kOsVersion),
    };
}

}  // namespace tovrin
