#include "analysis/tree/LogCounts.h"

#include <optional>

#include "logreading/TransformValue.h"
#include "logreading/UnicodeText.h"

namespace tovrin {

namespace {

// Whether a name cannot be a counted one, told from its first byte alone: a visible ASCII
// character that begins none of the four names. Most names of a log (its software, its devices)
// are passed over so, without being trimmed; any other first byte (white space, a byte of a longer
// character) takes the whole check.
bool SurelyNotCounted(std::string_view name)
{
    if (name.empty())
        return true;
    const char first = name.front();
    return first > ' ' && first < '\x7F' && first != 'M' && first != 'C' && first != 'O';
}

// Counts one property; false when it is an absent entry, whose name cannot be read: the counting of
// that log ends there.
bool CountProperty(const std::optional<PropertyView>& property, const Culture& culture, LogCounts& counts)
{
    if (!property)
        return false;
    if (!property->Name || !property->Value || SurelyNotCounted(*property->Name))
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
    counts.Values.reserve(kCategoryCount);  // a log usually names each category once
    bool complete = true;
    const PropertiesEnd end = data.AllProperties([&](const std::optional<PropertyView>& property) {
        complete = CountProperty(property, culture, counts);
        return complete;
    });
    counts.FailedPartWay = !complete || end == PropertiesEnd::AbsentSection;
    return counts;
}

}  // namespace tovrin
