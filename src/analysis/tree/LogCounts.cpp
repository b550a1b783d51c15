#include "analysis/tree/LogCounts.h"

#include <optional>

#include "logreading/TransformValue.h"
#include "logreading/UnicodeText.h"

namespace tovrin {

namespace {

// Counts one property; false when it is an absent entry, whose name cannot be read: the counting of
// that log ends there.
bool CountProperty(const std::optional<PropertyView>& property, const Culture& culture, LogCounts& counts)
{
    if (!property)
        return false;
    if (!property->Name || !property->Value)
        return true;
    const std::string_view name = TrimUnicodeWhiteSpace(*property->Name);
    const std::string_view value = TrimUnicodeWhiteSpace(*property->Value);
    const std::optional<Category> category = CategoryOfLogProperty(name);
    if (name.empty() || value.empty() || !category)
        return true;
    if (*category == Category::Chassis)
        counts.Values.emplace_back(*category, TransformValue("Chassis", value, culture));
    else
        counts.Values.emplace_back(*category, value);
    return true;
}

}  // namespace

LogCounts CountLogProperties(const FlatLogData& data, const Culture& culture)
{
    LogCounts counts;
    bool complete = true;
    const PropertiesEnd end = data.AllProperties([&](const std::optional<PropertyView>& property) {
        complete = CountProperty(property, culture, counts);
        return complete;
    });
    counts.FailedPartWay = !complete || end == PropertiesEnd::AbsentSection;
    return counts;
}

}  // namespace tovrin
