#include "analysis/export/internal/CsvHeader.h"

#include "analysis/export/EscapeCsv.h"

namespace tovrin {

namespace {

constexpr std::string_view kFixedColumns[] = {"FolderPath", "FileName"};

}  // namespace

CsvHeader::CsvHeader(const ExportTables& tables)
    : tables_(tables), columns_(tables.Size()), placed_(tables.Size(), 0)
{
    for (std::size_t table = 0; table < columns_.size(); ++table)
        columns_[table].assign(tables[table].NameCount(), kNoColumn);
}

void CsvHeader::AddNamesOf(const ExportedLog& log)
{
    if (log.Table() >= columns_.size())
        return;  // a log whose thread got no tables (out of memory) has met no names
    std::uint32_t& placed = placed_[log.Table()];
    if (log.NameEnd() <= placed)
        return;
    std::vector<std::uint32_t>& columns = columns_[log.Table()];
    log.ForEachName([&](std::uint32_t nameId) {
        if (columns[nameId] != kNoColumn)
            return;
        // First met on this thread's table; another thread may have met it already.
        const std::string_view name = tables_[log.Table()].Name(nameId);
        const auto [entry, added] = byName_.try_emplace(name, static_cast<std::uint32_t>(names_.size()));
        if (added)
            names_.push_back(name);
        columns[nameId] = entry->second;
    });
    while (placed < columns.size() && columns[placed] != kNoColumn)
        ++placed;
}

void CsvHeader::AppendLine(std::string& text) const
{
    AppendCsvField(text, kFixedColumns[0]);
    text += ',';
    AppendCsvField(text, kFixedColumns[1]);
    for (const std::string_view name : names_) {
        text += ',';
        AppendCsvField(text, name);
    }
    text += "\r\n";
}

}  // namespace tovrin
