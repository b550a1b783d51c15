#pragma once

#include <optional>

#include <type_traits>

#include "logreading/data/LogReadResult.h"

namespace tovrin {

// How a visit of a log's properties ended.
enum class PropertiesEnd {
    Complete,
    // A section list held a JSON null: the entries before it were delivered, none after it.
    AbsentSection,
};

namespace detail {

// Hands one entry to a visitor that returns void, or bool where false stops the visit.
template <typename Visit, typename Entry>
bool Deliver(Visit& visit, const Entry& entry)
{
    if constexpr (std::is_same_v<decltype(visit(entry)), bool>) {
        return visit(entry);
    } else {
        visit(entry);
        return true;
    }
}

}  // namespace detail

// Visits the properties of every AppInfo section, then of every Overview section, in list order,
// each as the record holds it (untrimmed, undecoded); an absent property entry is visited as
// std::nullopt. An absent list counts as empty, a section without properties adds nothing, an absent
// LogData has no properties. visit(const std::optional<Property>&) may return void, or bool where
// false stops the visit early (which then counts as complete).
template <typename Visit>
PropertiesEnd AllProperties(const LogDocument& data, Visit&& visit)
{
    if (!data)
        return PropertiesEnd::Complete;
    for (const auto* list : {&data->AppInfo, &data->Overview}) {
        if (!*list)
            continue;
        for (const std::optional<Section>& section : **list) {
            if (!section)
                return PropertiesEnd::AbsentSection;
            if (!section->Properties)
                continue;
            for (const std::optional<Property>& property : *section->Properties) {
                if (!detail::Deliver(visit, property))
                    return PropertiesEnd::Complete;
            }
        }
    }
    return PropertiesEnd::Complete;
}

}  // namespace tovrin
