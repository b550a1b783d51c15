#include "analysis/tree/LogCounts.h"

#include <optional>

#include "logreading/TransformValue.h"
#include "logreading/text/UnicodeText.h"

namespace tovrin {

namespace {

// Whether a name cannot be a counted one, told from its first byte alone (which the reader noted):
// an empty name, or a visible ASCII character that begins none of the four names. Most names of a
// log (its software, its devices) are passed over so, without their text being touched; any other
// first byte (white space, a byte of a longer character) takes the whole check.
bool SurelyNotCounted(char lead)
{
    return lead == '\0' || (lead > ' ' && lead < '\x7F' && lead != 'M' && lead != 'C' && lead != 'O');
}

// Counts one property; false when it is an absent entry, whose name cannot be read: the counting of
// that log ends there.
bool CountProperty(const std::optional<PropertyView>& property, const Culture& culture, LogCounts& counts)
{
    if (!property)
        return false;
    if (!property->Name || !property->Value || SurelyNotCounted(property->NameLead))
        return true;
    const std::string_view name = TrimUnicodeWhiteSpace(*property->Name);
    const std::string_view value = TrimUnicodeWhiteSpace(*property->Value);
    const std::optional<Category> category = CategoryOfLogProperty(name);
    if (name.empty() || value.empty() || !category)
        return true;
    if (*category == Category::Chassis)
        counts.Add(*category, TransformValue("Chassis", value, culture));
    else
        counts.Add(*category, value);
    return true;
}

}  // namespace

LogCounts::LogCounts(std::initializer_list<std::pair<Category, std::string_view>> values)
{
    for (const auto& [category, value] : values)
        Add(category, value);
}

void LogCounts::Add(Category category, std::string_view value)
{
    if (packed_.empty())
        packed_.reserve(64);  // a log usually names each category once, with a short value
    packed_.push_back(static_cast<char>(category));
    std::size_t length = value.size();
    do {
        const auto low = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        packed_.push_back(static_cast<char>(length != 0 ? low | 0x80 : low));
    } while (length != 0);
    packed_.append(value);
}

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
