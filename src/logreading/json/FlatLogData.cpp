/*
 * Resets the flat arrays between documents and turns them into owned LogData records. Each list's
 * run of section entries becomes a SectionList, and each section's run of property entries becomes
 * its property list. Every text slice is copied into its own string. Absent entries, lists and
 * texts stay absent.
 */
#include "logreading/json/FlatLogData.h"

namespace tovrin {

void FlatLogData::Reset(std::string_view json)
{
    json_ = json;
    null_ = false;
    // Lists go back to absent so that a document without AppInfo or Overview does not inherit the
    // previous one's.
    appInfo_ = {};
    overview_ = {};
    sections_.clear();
    properties_.clear();
    // Decoded offsets of the new document start again at zero.
    decoded_.clear();
}

std::optional<std::string> FlatLogData::Owned(const Text& text) const
{
    const std::optional<std::string_view> view = View(text);
    return view ? std::optional<std::string>(*view) : std::nullopt;
}

LogDocument FlatLogData::ToLogDocument() const
{
    // The literal null gives no LogData at all, not one with two absent lists.
    if (null_)
        return std::nullopt;
    const auto toList = [&](const List& list) -> std::optional<LogData::SectionList> {
        if (!list.Present)
            return std::nullopt;
        LogData::SectionList sections;
        sections.reserve(list.Count);
        // A list with First 3 and Count 2 reads entries 3 and 4.
        for (std::size_t s = list.First; s < list.First + list.Count; ++s) {
            const SectionEntry& entry = sections_[s];
            // A null element stays an empty slot at its position.
            if (!entry.Present) {
                sections.emplace_back();
                continue;
            }
            Section& section = sections.emplace_back(std::in_place).value();
            section.Title = Owned(entry.Title);
            if (!entry.Properties.Present)
                continue;
            auto& properties = section.Properties.emplace();
            properties.reserve(entry.Properties.Count);
            for (std::size_t p = entry.Properties.First; p < entry.Properties.First + entry.Properties.Count; ++p) {
                const PropertyEntry& property = properties_[p];
                if (property.Present)
                    properties.emplace_back(Property{Owned(property.Name), Owned(property.Value)});
                else
                    properties.emplace_back();
            }
        }
        return sections;
    };
    return LogData{toList(appInfo_), toList(overview_)};
}

}  // namespace tovrin
