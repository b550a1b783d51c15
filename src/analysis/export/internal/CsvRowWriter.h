#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/export/internal/CsvHeader.h"
#include "analysis/export/internal/ExportTables.h"
#include "analysis/export/internal/ExportedLog.h"

namespace tovrin {

// Writes the rows of the export into a buffer: folder, file name, then one field per header column,
// the row's value for that name or an empty field. Rows may be written on several threads at once,
// each with its own scratch lists, kept from one row to the next.
class CsvRowWriter {
public:
    struct Scratch {
        // Per column, the place in fields of the row's value, kEmpty for none. Every row writes
        // all columns in order anyway (a comma each), so walking them costs less than sorting.
        std::vector<std::uint32_t> slots;
        std::vector<std::string_view> fields;
    };

    // The header must hold every name already.
    CsvRowWriter(const CsvHeader& header, const ExportTables& tables) : header_(header), tables_(tables) {}

    // Writes the row at out, which has room for RowLength bytes; returns the end of what it wrote.
    char* WriteRow(char* out, const ExportedLog& log, Scratch& scratch) const;

    // The row's exact length (a log records each name once).
    std::size_t RowLength(const ExportedLog& log) const;

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    const CsvHeader& header_;
    const ExportTables& tables_;
};

}  // namespace tovrin
