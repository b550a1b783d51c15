#include "analysis/CsvRowWriter.h"

namespace tovrin {

CsvRowWriter::CsvRowWriter(const CsvHeader& header) : header_(header), slots_(header.ColumnCount(), kEmpty)
{
}

void CsvRowWriter::AppendRow(std::string& text, const ExportedLog& log)
{
    fields_.clear();
    log.ForEachValue([&](std::uint32_t nameId, std::string_view field) {
        slots_[header_.ColumnOf(log.NameTable(), nameId)] = static_cast<std::uint32_t>(fields_.size());
        fields_.push_back(field);
    });

    text += log.FolderField();
    text += ',';
    text += log.FileField();
    std::size_t commas = 0;  // owed before the next field: one per column, empty ones included
    for (std::uint32_t& slot : slots_) {
        ++commas;
        if (slot == kEmpty)
            continue;
        text.append(commas, ',');
        text += fields_[slot];
        commas = 0;
        slot = kEmpty;  // ready for the next row
    }
    text.append(commas, ',');
    text += "\r\n";
}

std::size_t CsvRowWriter::RowLength(const ExportedLog& log) const
{
    // The fields, a comma before every field but the first, and CR LF.
    return log.FieldBytes() + 1 + header_.ColumnCount() + 2;
}

}  // namespace tovrin
