/*
 * Packs one log into an ExportedLog: layout_ gets, per name in first-met order, its number and its
 * field's byte length as 7-bit variable-length numbers, and fields_ gets the CSV-escaped fields
 * followed by the folder and file fields. Start must come before the log's names, and SetValue
 * fills the name added last.
 */
#include "analysis/ExportedLogBuilder.h"

#include <algorithm>

#include "analysis/EscapeCsv.h"

namespace tovrin {

void ExportedLogBuilder::Start(std::uint32_t table) noexcept
{
    // entryOf_ is kept across logs and reset only at the names the last log used, so Start costs
    // that log's name count, not the table's size.
    for (const Entry& entry : entries_)
        entryOf_[entry.nameId] = kNone;
    entries_.clear();
    current_ = kNone;
    table_ = table;
    hasRow_ = false;
}

void ExportedLogBuilder::AddName(std::uint32_t nameId)
{
    if (nameId >= entryOf_.size())
        entryOf_.resize(std::max<std::size_t>(nameId + 1, entryOf_.size() * 2), kNone);
    if (entryOf_[nameId] == kNone) {
        entries_.push_back({nameId, {}});
        entryOf_[nameId] = static_cast<std::uint32_t>(entries_.size() - 1);
    }
    // A repeated name points current_ back at its first place, so the next SetValue replaces its
    // earlier value.
    current_ = entryOf_[nameId];
}

void ExportedLogBuilder::SetValue(std::string value) noexcept
{
    entries_[current_].value = std::move(value);
}

void ExportedLogBuilder::SetRow(std::string folder, std::string_view file)
{
    folder_ = std::move(folder);
    file_.assign(file);
    hasRow_ = true;
}

void ExportedLogBuilder::Build(ExportedLog& log) const
{
    // Sized exactly first, so that each string is allocated once, at its final size.
    std::size_t layoutBytes = 0;
    std::size_t valueBytes = 0;
    for (const Entry& entry : entries_) {
        // Without a row only the names are kept, each with a field length of 0, because the header
        // still needs them.
        const std::size_t field = hasRow_ ? CsvFieldLength(entry.value) : 0;
        layoutBytes += NumberLength(entry.nameId) + NumberLength(field);
        valueBytes += field;
    }
    const std::size_t folderBytes = hasRow_ ? CsvFieldLength(folder_) : 0;
    const std::size_t fileBytes = hasRow_ ? CsvFieldLength(file_) : 0;

    ExportedLog built;
    built.layout_.reserve(layoutBytes);
    built.fields_.reserve(valueBytes + folderBytes + fileBytes);
    for (const Entry& entry : entries_) {
        const std::size_t before = built.fields_.size();
        if (hasRow_)
            AppendCsvField(built.fields_, entry.value);
        AppendNumber(built.layout_, entry.nameId);
        // The length of the escaped field just written, so a reader can step through fields_ by
        // these lengths.
        AppendNumber(built.layout_, built.fields_.size() - before);
    }
    if (hasRow_) {
        AppendCsvField(built.fields_, folder_);
        AppendCsvField(built.fields_, file_);
    }
    built.valueBytes_ = valueBytes;
    built.folderBytes_ = folderBytes;
    built.table_ = table_;
    built.hasRow_ = hasRow_;
    // Built aside and moved in at the end, so an allocation failure above leaves log as it was.
    log = std::move(built);
}

void ExportedLogBuilder::AppendNumber(std::string& to, std::uint64_t number)
{
    // Low 7 bits first, the high bit set on every byte but the last: 300 gives 0xAC then 0x02.
    for (; number >= 0x80; number >>= 7)
        to += static_cast<char>((number & 0x7F) | 0x80);
    to += static_cast<char>(number);
}

std::size_t ExportedLogBuilder::NumberLength(std::uint64_t number)
{
    std::size_t length = 1;
    // Counts the bytes AppendNumber writes: 127 takes 1, 128 takes 2.
    for (; number >= 0x80; number >>= 7)
        ++length;
    return length;
}

}  // namespace tovrin
