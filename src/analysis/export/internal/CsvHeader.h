#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/export/internal/ExportedLog.h"
#include "analysis/export/internal/ExportTables.h"

namespace tovrin {

// The export's property columns: every name the logs met, in first-seen order (the logs in tree
// order, each log's names in its order). Names compare exactly, letter case significant. Maps each
// thread's name numbers to columns, so that rows find their columns without comparing texts.
class CsvHeader {
public:
    // The tables must be complete: every log has been read.
    explicit CsvHeader(const ExportTables& tables);

    // Adds the log's names that are not columns yet, in the record's order (see ExportedLog).
    void AddNamesOf(const ExportedLog& log);

    // The column of a name the header has been given (through AddNamesOf).
    std::uint32_t ColumnOf(std::uint32_t table, std::uint32_t nameId) const { return columns_[table][nameId]; }
    std::size_t ColumnCount() const { return names_.size(); }

    // The header line: "FolderPath", "FileName", then every column's name, ending in CR LF.
    void AppendLine(std::string& text) const;

private:
    static constexpr std::uint32_t kNoColumn = UINT32_MAX;

    const ExportTables& tables_;
    // Per thread's tables, per name number: the column, kNoColumn until the name is met.
    std::vector<std::vector<std::uint32_t>> columns_;
    // Per thread's tables: how many of its first name numbers all have columns. A thread numbers
    // names as it first meets them, so nearly every log's names lie below this count and the log
    // needs no look at them.
    std::vector<std::uint32_t> placed_;
    std::unordered_map<std::string_view, std::uint32_t> byName_;
    std::vector<std::string_view> names_;  // views into the tables
};

}  // namespace tovrin
