#include "analysis/export/internal/CsvRowWriter.h"

#include <cstring>

namespace tovrin {

namespace {

char* Put(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// A field kept without its quotes, with them (none for an empty field).
char* PutQuoted(char* out, std::string_view field)
{
    if (field.empty())
        return out;
    *out++ = '"';
    out = Put(out, field);
    *out++ = '"';
    return out;
}

char* PutCommas(char* out, std::size_t count)
{
    std::memset(out, ',', count);
    return out + count;
}

}  // namespace

char* CsvRowWriter::WriteRow(char* out, const ExportedLog& log, Scratch& scratch) const
{
    const ThreadTables& tables = tables_[log.Table()];
    scratch.slots.resize(header_.ColumnCount(), kEmpty);
    scratch.fields.clear();
    log.ForEachValue(tables, [&](std::uint32_t nameId, std::string_view field) {
        if (field.empty())
            return;  // nothing but its comma
        scratch.slots[header_.ColumnOf(log.Table(), nameId)] = static_cast<std::uint32_t>(scratch.fields.size());
        scratch.fields.push_back(field);
    });

    out = PutQuoted(out, tables.FolderField(log.FolderField()));
    *out++ = ',';
    out = PutQuoted(out, log.FileField());
    std::size_t commas = 0;  // owed before the next field: one per column, empty ones included
    for (std::uint32_t& slot : scratch.slots) {
        ++commas;
        if (slot == kEmpty)
            continue;
        out = PutCommas(out, commas);
        out = PutQuoted(out, scratch.fields[slot]);
        commas = 0;
        slot = kEmpty;  // ready for the next row
    }
    out = PutCommas(out, commas);
    return Put(out, "\r\n");
}

std::size_t CsvRowWriter::RowLength(const ExportedLog& log) const
{
    // The fields, a comma before every field but the first, and CR LF.
    return log.FieldBytes() + 1 + header_.ColumnCount() + 2;
}

}  // namespace tovrin
