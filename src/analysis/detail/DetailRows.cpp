#include "analysis/detail/DetailRows.h"

#include <string>
#include <variant>

#include "logreading/ReadLogData.h"
#include "logreading/TransformValue.h"
#include "logreading/files/LogFileReader.h"
#include "logreading/files/NativePath.h"
#include "logreading/text/UnicodeText.h"

namespace tovrin {

namespace {

enum class SectionKind { AppInfo, Overview };

std::string Trimmed(const std::optional<std::string>& text)
{
    return text ? std::string(TrimUnicodeWhiteSpace(*text)) : std::string();
}

// AppInfo shows what the log stored; Overview decodes its codes (TransformValue trims by itself, so
// it gets the value untouched, absent where absent).
DetailRow MakeRow(const Property& property, SectionKind kind, const Culture& culture)
{
    std::string value = kind == SectionKind::AppInfo ? Trimmed(property.Value)
                                                     : TransformValue(property.Name, property.Value, culture);
    return DetailRow{Trimmed(property.Name), std::move(value)};
}

// Appends the rows of one section list; false when the list or one of its property lists holds a
// JSON null, which fails the whole log.
bool AppendRows(const LogData::SectionList& sections, SectionKind kind, const Culture& culture,
                std::vector<DetailRow>& rows)
{
    for (const std::optional<Section>& section : sections) {
        if (!section)
            return false;
        if (!section->Properties)
            continue;
        for (const std::optional<Property>& property : *section->Properties) {
            if (!property)
                return false;
            DetailRow row = MakeRow(*property, kind, culture);
            if (!TrimUnicodeWhiteSpace(row.Value).empty())
                rows.push_back(std::move(row));
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<DetailRow>> BuildDetailRows(std::string_view logText, const Culture& culture)
{
    // Walks the records rather than AllProperties, which does not tell which list a property is from.
    const LogReadResult result = ReadLogData(logText);
    const LogDocument* document = std::get_if<LogDocument>(&result);
    if (document == nullptr || !*document)
        return std::nullopt;
    const LogData& data = **document;
    if (!data.AppInfo && !data.Overview)
        return std::nullopt;
    std::vector<DetailRow> rows;
    if (data.AppInfo && !AppendRows(*data.AppInfo, SectionKind::AppInfo, culture, rows))
        return std::nullopt;
    if (data.Overview && !AppendRows(*data.Overview, SectionKind::Overview, culture, rows))
        return std::nullopt;
    return rows;
}

std::optional<std::vector<DetailRow>> ReadDetailRows(const std::string& fullPath, const Culture& culture)
{
    // The reader looks at the file it opened: anything but a regular file (gone, a folder, a named
    // pipe) gives nothing, with no window between a look and the read. Shared for reading only: on
    // Windows a log that another program holds open for writing is refused. POSIX has no share
    // modes, so there such a log is read as it stands.
    // Parsed where the reader holds it: a large log costs its size once, not twice.
    LogFileReader reader;
    const std::optional<std::string_view> text = reader.Read(NativePath(fullPath), FileSharing::Read);
    if (!text)
        return std::nullopt;
    return BuildDetailRows(*text, culture);
}

}  // namespace tovrin
