#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/export/internal/ExportedLog.h"
#include "analysis/export/internal/ThreadTables.h"

namespace tovrin {

// Records one log for the CSV export as its properties are read, then makes the compact
// ExportedLog of it in its thread's tables. A name met again replaces its earlier value: the row
// needs only the last one, and logs that list thousands of entries under a few names would
// otherwise fill the tables with values no row shows. One builder per reading thread, reused from
// log to log.
//
// A value is kept as what goes between the quotes of its field: most are that already, and are kept
// where the reader holds them, without a copy; the others (a double quote doubled, a value made
// for the export) go into one buffer kept from log to log, so that a log's hundreds of values cost
// no allocation of their own. Only the last value of each name goes into the tables, when the
// record is made.
class ExportedLogBuilder {
public:
    // Starts a log whose names are numbers of the given thread tables.
    void Start(std::uint32_t table) noexcept;

    // The name counts as met from now on, even if its value cannot be set.
    void AddName(std::uint32_t nameId);
    // The value of the name added last, as the export shows it (not yet escaped). A value that
    // stays where it is until the record is made (one the reader holds) need not be copied.
    void SetValue(std::string_view value, bool stays = false);
    // The log was read to its end: it gives a row with this folder and file name (UTF-8 text, not
    // yet escaped).
    void SetRow(std::string_view folder, std::string_view file);
    // The log failed: no row; the names met so far stay.
    void Fail() noexcept { hasRow_ = false; }

    // Makes the log's record in the tables the log was started with (their number in Start).
    void Build(ThreadTables& tables, ExportedLog& log);

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // A name and its value's field, escaped, without its quotes.
    struct Entry {
        std::uint32_t nameId;
        std::uint32_t code;       // how the record keeps the field (see ThreadTables), once looked up
        const char* elsewhere;    // where the field lies when it is not in fields_
        std::size_t offset;       // of the field in fields_
        std::size_t length;       // 0 for an empty field
        std::uint64_t hash;       // of the field, for the tables
    };

    // Puts the entries' places in the order of their names' numbers into order_.
    void OrderByName();
    // Writes the layout into the scratch, the values' fields put into the tables; returns its
    // length.
    std::size_t WriteLayout(ThreadTables& tables);
    // The layout of a log without a row, and of one with a row; each returns its end.
    char* WriteNames(char* at) const;
    char* WriteCells(char* at) const;
    // Finds the code of every entry's field.
    void LookUpFields(ThreadTables& tables);
    // Writes a log's cell with its value's field; returns its end.
    char* PutValueCell(char* at, std::uint32_t gap, const Entry& entry) const;
    std::string_view FieldOf(const Entry& entry) const
    {
        return {entry.elsewhere != nullptr ? entry.elsewhere : fields_.data() + entry.offset, entry.length};
    }
    // The bytes of the row's fields in CSV form, the quotes included.
    std::size_t RowFieldBytes() const;

    std::vector<Entry> entries_;          // the names in first-met order, each with its last value
    std::vector<std::uint32_t> order_;    // the places in entries_, in the order of the names' numbers
    std::vector<std::uint32_t> entryOf_;  // per name number: its place in entries_, or kNone
    std::uint32_t current_ = kNone;       // the place of the name added last
    // The value fields that needed a copy, in the order they were set, in the first fieldBytes_
    // bytes; a replaced value's field stays behind unused, unless it was the last one written.
    // Grown, never shrunk: its size is its capacity.
    std::vector<char> fields_;
    std::size_t fieldBytes_ = 0;
    std::size_t liveBytes_ = 0;           // the bytes of the entries' current fields
    std::uint32_t nameEnd_ = 0;           // one more than the largest name number added
    std::vector<char> layoutScratch_;     // the layout as it is written, before its exact copy
    std::string folder_;                  // the folder and file fields, escaped, without their quotes
    std::string file_;
    std::uint32_t table_ = 0;
    bool hasRow_ = false;
};

}  // namespace tovrin
