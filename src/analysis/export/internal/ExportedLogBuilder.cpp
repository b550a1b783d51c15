#include "analysis/export/internal/ExportedLogBuilder.h"

#include <algorithm>
#include <cstring>

#include "analysis/export/EscapeCsv.h"
#include "analysis/export/internal/VarInt.h"

namespace tovrin {

namespace {

void EscapeInto(std::string& field, std::string_view text)
{
    field.resize(2 * text.size());
    field.resize(static_cast<std::size_t>(PutEscapedText(field.data(), text) - field.data()));
}

}  // namespace

void ExportedLogBuilder::Start(std::uint32_t table) noexcept
{
    for (const Entry& entry : entries_)
        entryOf_[entry.nameId] = kNone;
    entries_.clear();
    current_ = kNone;
    fieldBytes_ = 0;
    liveBytes_ = 0;
    nameEnd_ = 0;
    table_ = table;
    hasRow_ = false;
}

void ExportedLogBuilder::AddName(std::uint32_t nameId)
{
    if (nameId >= entryOf_.size())
        entryOf_.resize(std::max<std::size_t>(nameId + 1, entryOf_.size() * 2), kNone);
    if (entryOf_[nameId] == kNone) {
        entries_.push_back({nameId, 0, nullptr, 0, 0, 0});
        entryOf_[nameId] = static_cast<std::uint32_t>(entries_.size() - 1);
        nameEnd_ = std::max(nameEnd_, nameId + 1);
    }
    current_ = entryOf_[nameId];
}

void ExportedLogBuilder::SetValue(std::string_view value, bool stays)
{
    Entry& entry = entries_[current_];
    // The last field written is written over (a name listed twice in a row leaves nothing behind);
    // any other replaced field stays in the buffer, unused.
    if (entry.elsewhere == nullptr && entry.offset + entry.length == fieldBytes_)
        fieldBytes_ = entry.offset;
    liveBytes_ -= entry.length;
    entry.length = 0;
    entry.elsewhere = nullptr;
    if (value.empty())
        return;
    if (stays && std::memchr(value.data(), '"', value.size()) == nullptr) {
        entry.elsewhere = value.data();
        entry.length = value.size();
    } else {
        // Room for the longest field the value can give, every character a doubled quote.
        const std::size_t room = fieldBytes_ + 2 * value.size();
        if (fields_.size() < room)
            fields_.resize(std::max(room, fields_.size() * 2));
        entry.offset = fieldBytes_;
        fieldBytes_ = static_cast<std::size_t>(PutEscapedText(fields_.data() + fieldBytes_, value) - fields_.data());
        entry.length = fieldBytes_ - entry.offset;
    }
    liveBytes_ += entry.length;
}

void ExportedLogBuilder::SetRow(std::string_view folder, std::string_view file)
{
    EscapeInto(folder_, folder);
    EscapeInto(file_, file);
    hasRow_ = true;
}

void ExportedLogBuilder::Build(ThreadTables& tables, ExportedLog& log)
{
    const std::size_t layoutBytes = WriteLayout(tables);
    ExportedLog built;
    if (hasRow_)
        built.folder_ = tables.InternFolderField(folder_);
    const std::size_t fileBytes = hasRow_ ? file_.size() : 0;
    if (layoutBytes + fileBytes > 0) {
        char* const bytes = tables.Records().Claim(layoutBytes + fileBytes);
        if (layoutBytes > 0)  // a log with a row but no names has never grown the scratch
            std::memcpy(bytes, layoutScratch_.data(), layoutBytes);
        if (fileBytes > 0)
            std::memcpy(bytes + layoutBytes, file_.data(), fileBytes);
        built.bytes_ = bytes;
    }
    built.layoutBytes_ = layoutBytes;
    built.fileBytes_ = fileBytes;
    built.fieldBytes_ = hasRow_ ? RowFieldBytes() : 0;
    built.table_ = table_;
    built.nameEnd_ = nameEnd_;
    built.hasRow_ = hasRow_;
    log = built;
}

std::size_t ExportedLogBuilder::RowFieldBytes() const
{
    // Every non-empty field gets its quotes.
    const auto quoted = [](std::size_t length) { return length > 0 ? length + 2 : 0; };
    std::size_t bytes = quoted(folder_.size()) + quoted(file_.size());
    for (const Entry& entry : entries_)
        bytes += quoted(entry.length);
    return bytes;
}

void ExportedLogBuilder::OrderByName()
{
    order_.clear();
    // A log lists a good part of the names its thread knows: a walk over all of them is cheaper
    // than a sort. A log among many more names is sorted.
    if (nameEnd_ / 4 <= entries_.size()) {
        for (std::uint32_t nameId = 0; nameId < nameEnd_; ++nameId) {
            if (entryOf_[nameId] != kNone)
                order_.push_back(entryOf_[nameId]);
        }
        return;
    }
    for (std::uint32_t place = 0; place < entries_.size(); ++place)
        order_.push_back(place);
    std::sort(order_.begin(), order_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return entries_[a].nameId < entries_[b].nameId; });
}

std::size_t ExportedLogBuilder::WriteLayout(ThreadTables& tables)
{
    OrderByName();
    // Two numbers and a marker a name, and the fields a record may hold with their lengths.
    const std::size_t room = entries_.size() * 3 * varint::kLongest + liveBytes_;
    if (layoutScratch_.size() < room)
        layoutScratch_.resize(room);
    if (hasRow_)
        LookUpFields(tables);
    char* const start = layoutScratch_.data();
    return static_cast<std::size_t>((hasRow_ ? WriteCells(start) : WriteNames(start)) - start);
}

char* ExportedLogBuilder::WriteNames(char* at) const
{
    std::uint32_t next = 0;  // one more than the name before
    for (const std::uint32_t place : order_) {
        at = varint::Put(at, entries_[place].nameId - next);
        next = entries_[place].nameId + 1;
    }
    return at;
}

char* ExportedLogBuilder::WriteCells(char* at) const
{
    std::uint32_t next = 0;  // one more than the name before
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const Entry& entry = entries_[order_[i]];
        const std::uint32_t gap = entry.nameId - next;
        next = entry.nameId + 1;
        if (i + 1 < order_.size()) {
            const Entry& second = entries_[order_[i + 1]];
            if (ExportedLog::MakePair(gap, entry.code, second.nameId - next, second.code)) {
                at = ExportedLog::PutPair(at, entry.code, second.code);
                next = second.nameId + 1;
                ++i;
                continue;
            }
        }
        at = PutValueCell(at, gap, entry);
    }
    return at;
}

void ExportedLogBuilder::LookUpFields(ThreadTables& tables)
{
    // The tables' memory for all of the log's fields is asked for at once, before it is needed.
    for (Entry& entry : entries_)
        entry.code = tables.QuickFieldCode(entry.nameId, FieldOf(entry), entry.hash);
    for (const Entry& entry : entries_) {
        if (entry.code == ThreadTables::kUnknownField)
            tables.PrefetchStoredField(entry.hash);
    }
    for (Entry& entry : entries_) {
        if (entry.code == ThreadTables::kUnknownField)
            entry.code = tables.LookUpField(entry.nameId, FieldOf(entry), entry.hash);
    }
}

char* ExportedLogBuilder::PutValueCell(char* at, std::uint32_t gap, const Entry& entry) const
{
    at = ExportedLog::PutCell(at, gap, entry.code);
    if (entry.code != ThreadTables::kFieldInRecord)
        return at;
    const std::string_view field = FieldOf(entry);
    at = varint::Put(at, field.size());
    std::memcpy(at, field.data(), field.size());
    return at + field.size();
}

}  // namespace tovrin
