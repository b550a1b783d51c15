#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/CsvHeader.h"
#include "analysis/ExportedLog.h"

namespace tovrin {

// Writes the rows of the export straight into its text: folder, file name, then one field per
// header column, the row's value for that name or an empty field. Keeps its work lists from one
// row to the next.
class CsvRowWriter {
public:
    // The header must hold every name already.
    explicit CsvRowWriter(const CsvHeader& header);

    void AppendRow(std::string& text, const ExportedLog& log);

    // The row's exact length (a log records each name once).
    std::size_t RowLength(const ExportedLog& log) const;

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    const CsvHeader& header_;
    // Per column, the place in fields_ of the row's value, kEmpty for none. Every row writes all
    // columns in order anyway (a comma each), so walking them costs less than sorting the values.
    std::vector<std::uint32_t> slots_;
    std::vector<std::string_view> fields_;
};

}  // namespace tovrin
