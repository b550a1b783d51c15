/*
 * Reads one log's data dump with a reader whose memory is reused, and keeps the first property
 * matching each of four sought names. FindFirstMatches walks the properties once, offering each to
 * FirstMatches, and stops as soon as all four are held. A null entry met before that, or an absent
 * section reported at the end, rejects the log. The three raw values are copied out as owned
 * strings, while Chassis goes through TransformValue.
 */
#include "analysis/scan/internal/ParseFileSummary.h"

#include <array>
#include <string>

#include "logreading/TransformValue.h"

namespace tovrin {

namespace {

constexpr std::array<std::string_view, 4> kSoughtNames = {"Manufacturer", "Chassis", "OS", "OS Version"};
// Indexes into kSoughtNames, so its order must match that array's.
enum SoughtIndex { kManufacturer, kChassis, kOs, kOsVersion };

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds only A to Z, so any other byte, including those of non-ASCII characters, must match
// exactly; differing lengths never match.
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

    void Offer(const PropertyView& property)
    {
        if (!property.Name)
            return;
        for (std::size_t i = 0; i < kSoughtNames.size(); ++i) {
            // A slot already filled is skipped, so a later duplicate never replaces the first
            // match, and each property fills at most one slot.
            if (!matches_[i] && EqualsIgnoringAsciiCase(*property.Name, kSoughtNames[i])) {
                matches_[i] = property;
                ++found_;
                return;
            }
        }
    }

    std::optional<std::string_view> Value(SoughtIndex index) const
    {
        return matches_[index] ? matches_[index]->Value : std::nullopt;
    }

private:
    std::array<std::optional<PropertyView>, kSoughtNames.size()> matches_{};
    std::size_t found_ = 0;
};

// The four first matches of a read dump, or nothing when a search would reach a null entry.
std::optional<FirstMatches> FindFirstMatches(const FlatLogData& data)
{
    FirstMatches matches;
    bool reachedNullEntry = false;
    const PropertiesEnd end = data.AllProperties([&](const std::optional<PropertyView>& property) {
        if (!property) {
            reachedNullEntry = true;
            return false;
        }
        matches.Offer(*property);
        // Returning false stops the walk once all four are found, so a null entry further on is
        // never reached and does not fail the log.
        return !matches.AllFound();
    });
    if (reachedNullEntry || end == PropertiesEnd::AbsentSection)
        return std::nullopt;
    return matches;
}

}  // namespace

std::optional<FileSummary> ParseFileSummary(std::string_view text, LogDataReader& reader, const Culture& culture)
{
    return ParseFileSummary(RawLogText{text, true}, reader, culture);
}

std::optional<FileSummary> ParseFileSummary(const RawLogText& raw, LogDataReader& reader, const Culture& culture)
{
    const LogReadOutcome outcome = reader.Read(raw);
    if (outcome == LogReadOutcome::NoDataDump || outcome == LogReadOutcome::Failure)
        return std::nullopt;
    const std::optional<FirstMatches> matches = FindFirstMatches(reader.Data());
    if (!matches)
        return std::nullopt;
    // The values view the reader's data, so each is copied into an owned string; an absent value
    // stays absent.
    const auto owned = [](std::optional<std::string_view> value) {
        return value ? std::optional<std::string>(*value) : std::nullopt;
    };
    return FileSummary{
        owned(matches->Value(kManufacturer)),
        TransformValue(kSoughtNames[kChassis], matches->Value(kChassis), culture),
        owned(matches->Value(kOs)),
        owned(matches->Value(kOsVersion)),
    };
}

// A fresh reader on each call; callers parsing many logs pass their own reader to reuse its
// memory.
std::optional<FileSummary> ParseFileSummary(std::string_view text, const Culture& culture)
{
    LogDataReader reader;
    return ParseFileSummary(text, reader, culture);
}

}  // namespace tovrin
