#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/export/internal/ExportedLog.h"

namespace tovrin {

// Records one log for the CSV export as its properties are read, then makes the compact
// ExportedLog of it. A name met again goes back to its first place and its value replaces the
// earlier one: the header needs only each name's first place and the row only its last value, and
// logs that list thousands of entries under a few names would otherwise keep every value until
// the end of the export. One builder per reading thread, reused from log to log.
//
// The values are escaped as they come, into one buffer kept from log to log, so that a log's
// hundreds of values cost no allocation of their own. The buffer holds the fields nearly in the
// entries' order (only a replaced value's field lies elsewhere), so they go into the record in a
// few long copies.
//
// The records are cut from large blocks, each shared by the records in it, which give the block
// back once all of them are released: an export of a large fleet keeps some hundred megabytes of
// records, and on the virtual machines it runs on every fresh 4 KiB page costs a slow fault, where
// a block's memory comes in huge pages.
class ExportedLogBuilder {
public:
    // Starts a log whose names are numbers of the given table.
    void Start(std::uint32_t table) noexcept;

    // The name counts as met from now on, even if its value cannot be set.
    void AddName(std::uint32_t nameId);
    // The value of the name added last, as the export shows it (not yet in CSV form).
    void SetValue(std::string_view value);
    // The log was read to its end: it gives a row with this folder and file name (UTF-8 text, not
    // yet in CSV form).
    void SetRow(std::string folder, std::string_view file);
    // The log failed: no row; the names met so far stay.
    void Fail() noexcept { hasRow_ = false; }

    // Makes the log's record, without spare room.
    void Build(ExportedLog& log);

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Entry {
        std::uint32_t nameId;
        std::size_t offset;  // of the value's field in fields_
        std::size_t length;  // 0 for an empty field
    };

    // Writes the layout into the scratch; returns its length.
    std::size_t WriteLayout();
    // Copies the value fields, in the entries' order, to out; returns the end of the copy.
    char* CopyValueFields(char* out) const;
    std::size_t FieldLength(const Entry& entry) const { return hasRow_ ? entry.length : 0; }
    // Room for a record of the given size (not 0) in the current block, or in a new one.
    char* Claim(std::size_t bytes);

    static char* PutNumber(char* to, std::uint64_t number);

    std::vector<Entry> entries_;           // the names in first-met order, each with its last value
    std::vector<std::uint32_t> entryOf_;   // per name number: its place in entries_, or kNone
    std::uint32_t current_ = kNone;        // the place of the name added last
    // The value fields in CSV form, in the order they were set, in the first fieldBytes_ bytes; a
    // replaced value's field stays behind unused, unless it was the last one written. Grown, never
    // shrunk: its size is its capacity.
    std::vector<char> fields_;
    std::size_t fieldBytes_ = 0;
    std::size_t liveBytes_ = 0;            // the bytes of the entries' current fields
    std::uint32_t nameEnd_ = 0;            // one more than the largest name number added
    std::vector<char> layoutScratch_;      // the layout as it is written, before its exact copy
    std::shared_ptr<char[]> block_;        // where the records are cut from
    std::size_t blockSize_ = 0;
    std::size_t blockUsed_ = 0;
    std::string folder_;
    std::string file_;
    std::uint32_t table_ = 0;
    bool hasRow_ = false;
};

}  // namespace tovrin
