#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/export/internal/ThreadTables.h"
#include "analysis/export/internal/VarInt.h"

namespace tovrin {

class ExportedLogBuilder;

// What one log gives the CSV export, kept compact from the moment its thread has read it until its
// row is written: the distinct names it met and, for a log that gives a row, each name's last value
// and the row's folder and file fields. Names, folders and most values are numbers in the tables
// of the thread that read the log (ThreadTables), where each distinct text is kept once: a fleet
// repeats the same values thousands of times, so a value costs about a byte instead of its text.
// Made by ExportedLogBuilder.
//
// The names are kept in the order of their numbers. That is the order the log met them in, as far
// as the header needs: a thread numbers names as it first meets them and takes its logs in tree
// order, so the names numbered before the log began were met by earlier logs, whose names are in
// the header before this log's, and the names new to the thread are numbered in the log's order.
// (Only a record lost for want of memory can leave an earlier name out of the header; it then
// comes in the order of the numbers.)
//
// A log that failed part-way keeps the names it met before the failure (they stay in the header)
// but gives no row.
class ExportedLog {
public:
    // The number of the thread tables the log's numbers refer to.
    std::uint32_t Table() const { return table_; }
    // One more than the largest name number met (0 for none): a log whose names all lie below the
    // numbers the header has already placed needs no look at its names.
    std::uint32_t NameEnd() const { return nameEnd_; }
    bool HasRow() const { return hasRow_; }

    // visit(nameId) for every name met, in the order of the numbers.
    template <typename Visit>
    void ForEachName(Visit&& visit) const;
    // visit(nameId, field) for every name met by a log that gives a row, in the order of the
    // numbers, with its value's field, escaped, without the quotes every non-empty field gets
    // (empty for an empty field); the log's tables must be given.
    template <typename Visit>
    void ForEachValue(const ThreadTables& tables, Visit&& visit) const;

    // The folder field's number (ThreadTables::FolderField) and the file field, escaped, without
    // their quotes.
    std::uint32_t FolderField() const { return folder_; }
    std::string_view FileField() const { return {bytes_ + layoutBytes_, fileBytes_}; }
    // The bytes of all fields of the row in CSV form, quotes included: values, folder and file.
    std::size_t FieldBytes() const { return fieldBytes_; }

private:
    friend class ExportedLogBuilder;

    // The layout is a list of cells, one per name, each the gap from the name before it (the
    // names lie close together: a log lists about half of the names the thread knows) and, in a
    // log with a row, the code of the value's field (see ThreadTables), followed by the field itself when the record holds
    // it. Nearly all gaps are small and nearly all codes are among a name's first few fields, so:
    // a byte below kOneCell holds two cells without a gap, with codes from kFirstNumber to
    // kFirstNumber + 7; a byte below kLongCell holds a cell with a gap below 11 and a code below
    // 16; any other cell is kLongCell and the two as variable-length numbers.
    static constexpr unsigned char kOneCell = 0x40;
    static constexpr unsigned char kLongCell = 0xF0;
    static constexpr std::uint32_t kPairCodes = 8;
    static constexpr std::uint32_t kOneCellCodes = 16;

    // Whether two cells one after another fit into a byte.
    static bool MakePair(std::uint32_t firstGap, std::uint32_t firstCode, std::uint32_t secondGap,
                         std::uint32_t secondCode);
    // Writes two cells that MakePair allows, or one cell (without a field the record holds);
    // returns the end.
    static char* PutPair(char* to, std::uint32_t firstCode, std::uint32_t secondCode);
    static char* PutCell(char* to, std::uint32_t gap, std::uint32_t code);
    // cell(name, code, at) for every cell of a log with a row, in order; at is where a field the
    // record holds lies, and cell moves it past the field.
    template <typename Cell>
    void ForEachCell(Cell&& cell) const;
    static std::string_view ReadField(const char*& from);

    // The layout, then the file field, in the arena of the thread's tables; the layout of a log
    // without a row is only the gaps, as variable-length numbers.
    const char* bytes_ = nullptr;
    std::size_t layoutBytes_ = 0;
    std::size_t fileBytes_ = 0;
    std::size_t fieldBytes_ = 0;
    std::uint32_t table_ = 0;
    std::uint32_t nameEnd_ = 0;
    std::uint32_t folder_ = 0;
    bool hasRow_ = false;
};

inline bool ExportedLog::MakePair(std::uint32_t firstGap, std::uint32_t firstCode, std::uint32_t secondGap,
                                 std::uint32_t secondCode)
{
    const auto paired = [](std::uint32_t gap, std::uint32_t code) {
        return gap == 0 && code >= ThreadTables::kFirstNumber && code < ThreadTables::kFirstNumber + kPairCodes;
    };
    return paired(firstGap, firstCode) && paired(secondGap, secondCode);
}

inline char* ExportedLog::PutPair(char* to, std::uint32_t firstCode, std::uint32_t secondCode)
{
    *to++ = static_cast<char>((firstCode - ThreadTables::kFirstNumber) * kPairCodes + secondCode - ThreadTables::kFirstNumber);
    return to;
}

inline char* ExportedLog::PutCell(char* to, std::uint32_t gap, std::uint32_t code)
{
    if (code < kOneCellCodes && gap < (kLongCell - kOneCell) / kOneCellCodes) {
        *to++ = static_cast<char>(kOneCell + gap * kOneCellCodes + code);
        return to;
    }
    *to++ = static_cast<char>(kLongCell);
    return varint::Put(varint::Put(to, gap), code);
}

template <typename Cell>
void ExportedLog::ForEachCell(Cell&& cell) const
{
    const char* at = bytes_;
    const char* const end = at + layoutBytes_;
    std::uint32_t next = 0;  // one more than the name before
    const auto visit = [&](std::uint32_t gap, std::uint32_t code) {
        next += gap;
        cell(next, code, at);
        ++next;
    };
    while (at != end) {
        const auto first = static_cast<unsigned char>(*at++);
        if (first < kOneCell) {
            visit(0, ThreadTables::kFirstNumber + first / kPairCodes);
            visit(0, ThreadTables::kFirstNumber + first % kPairCodes);
        } else if (first < kLongCell) {
            visit((first - kOneCell) / kOneCellCodes, (first - kOneCell) % kOneCellCodes);
        } else {
            const auto gap = static_cast<std::uint32_t>(varint::Read(at));
            visit(gap, static_cast<std::uint32_t>(varint::Read(at)));
        }
    }
}

inline std::string_view ExportedLog::ReadField(const char*& from)
{
    const auto length = static_cast<std::size_t>(varint::Read(from));
    const std::string_view field(from, length);
    from += length;
    return field;
}

template <typename Visit>
void ExportedLog::ForEachName(Visit&& visit) const
{
    if (hasRow_) {
        ForEachCell([&](std::uint32_t name, std::uint32_t code, const char*& at) {
            if (code == ThreadTables::kFieldInRecord)
                ReadField(at);
            visit(name);
        });
        return;
    }
    const char* at = bytes_;
    const char* const end = at + layoutBytes_;
    for (std::uint32_t next = 0; at != end; ++next) {
        next += static_cast<std::uint32_t>(varint::Read(at));
        visit(next);
    }
}

template <typename Visit>
void ExportedLog::ForEachValue(const ThreadTables& tables, Visit&& visit) const
{
    ForEachCell([&](std::uint32_t name, std::uint32_t code, const char*& at) {
        if (code == ThreadTables::kEmptyField)
            visit(name, std::string_view());
        else if (code == ThreadTables::kFieldInRecord)
            visit(name, ReadField(at));
        else
            visit(name, tables.ValueField(name, code));
    });
}

}  // namespace tovrin
