#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/ExportedLog.h"

namespace tovrin {

// Records one log for the CSV export as its properties are read, then makes the compact
// ExportedLog of it. A name met again goes back to its first place and its value replaces the
// earlier one: the header needs only each name's first place and the row only its last value, and
// logs that list thousands of entries under a few names would otherwise keep every value until
// the end of the export. One builder per reading thread, reused from log to log.
class ExportedLogBuilder {
public:
    // Starts a log whose names are numbers of the given table.
    void Start(std::uint32_t table) noexcept;

    // The name counts as met from now on, even if its value cannot be made.
    void AddName(std::uint32_t nameId);
    // The value of the name added last.
    void SetValue(std::string value) noexcept;
    // The log was read to its end: it gives a row with this folder and file name (raw text).
    void SetRow(std::string folder, std::string_view file);
    // The log failed: no row; the names met so far stay.
    void Fail() noexcept { hasRow_ = false; }

    // Makes the log's record, without spare capacity.
    void Build(ExportedLog& log) const;

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Entry {
        std::uint32_t nameId;
        std::string value;
    };

    static void AppendNumber(std::string& to, std::uint64_t number);
    static std::size_t NumberLength(std::uint64_t number);

    std::vector<Entry> entries_;           // the names in first-met order, each with its last value
    std::vector<std::uint32_t> entryOf_;   // per name number: its place in entries_, or kNone
    std::uint32_t current_ = kNone;        // the place of the name added last
    std::string folder_;
    std::string file_;
    std::uint32_t table_ = 0;
    bool hasRow_ = false;
};

}  // namespace tovrin
