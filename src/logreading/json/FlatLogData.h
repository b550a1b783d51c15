#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logreading/data/AllProperties.h"
#include "logreading/data/LogReadResult.h"
#include "logreading/json/PropertyView.h"

namespace tovrin {

// A data dump read into flat arrays instead of records: texts without escapes stay where they are in
// the JSON text, the others are decoded into one buffer, and sections and properties lie in two
// lists. Reading thousands of logs this way allocates nothing once the arrays have grown, where the
// records allocate for every text. Holds the same information as LogData (ToLogDocument gives it).
class FlatLogData {
public:
    // A text: absent, a slice of the JSON text, or a slice of the decoded buffer.
    struct Text {
        enum class Source : unsigned char { Absent, Json, Decoded };
        std::size_t Offset = 0;
        std::size_t Length = 0;
        Source From = Source::Absent;
    };
    struct PropertyEntry {
        bool Present = false;
        char NameLead = 0;  // the name's first byte, 0 for an absent or empty name
        Text Name;
        Text Value;
    };
    // A list: absent, or a run of entries in one of the two arrays.
    struct List {
        bool Present = false;
        std::size_t First = 0;
        std::size_t Count = 0;
    };
    struct SectionEntry {
        bool Present = false;
        Text Title;
        List Properties;
    };

    // Starts a new document over the JSON text, keeping the arrays' memory.
    void Reset(std::string_view json);

    // Whether the document was the literal null (an absent LogData).
    bool IsNull() const { return null_; }

    // Inline and unchecked: every visit of a log's properties makes two per property, and the
    // parser only records slices that lie within their texts.
    std::optional<std::string_view> View(const Text& text) const
    {
        switch (text.From) {
        case Text::Source::Json:
            return std::string_view(json_.data() + text.Offset, text.Length);
        case Text::Source::Decoded:
            return std::string_view(decoded_.data() + text.Offset, text.Length);
        default:
            return std::nullopt;
        }
    }

    // The properties in the order of AllProperties for LogData, each as views.
    template <typename Visit>
    PropertiesEnd AllProperties(Visit&& visit) const;

    LogDocument ToLogDocument() const;

private:
    friend class LogJsonParser;  // fills the arrays

    std::optional<std::string> Owned(const Text& text) const;

    std::string_view json_;
    bool null_ = false;
    List appInfo_;
    List overview_;
    std::vector<SectionEntry> sections_;
    std::vector<PropertyEntry> properties_;
    std::string decoded_;
};

template <typename Visit>
PropertiesEnd FlatLogData::AllProperties(Visit&& visit) const
{
    if (null_)
        return PropertiesEnd::Complete;
    for (const List* list : {&appInfo_, &overview_}) {
        if (!list->Present)
            continue;
        for (std::size_t s = list->First; s < list->First + list->Count; ++s) {
            const SectionEntry& section = sections_[s];
            if (!section.Present)
                return PropertiesEnd::AbsentSection;
            if (!section.Properties.Present)
                continue;
            for (std::size_t p = section.Properties.First; p < section.Properties.First + section.Properties.Count; ++p) {
                const PropertyEntry& entry = properties_[p];
                const std::optional<PropertyView> property =
                    entry.Present ? std::optional<PropertyView>(PropertyView{View(entry.Name), View(entry.Value), entry.NameLead})
                                  : std::nullopt;
                if (!detail::Deliver(visit, property))
                    return PropertiesEnd::Complete;
            }
        }
    }
    return PropertiesEnd::Complete;
}

}  // namespace tovrin
