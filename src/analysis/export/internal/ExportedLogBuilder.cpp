#include "analysis/export/internal/ExportedLogBuilder.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "analysis/export/EscapeCsv.h"
#include "analysis/export/internal/HugePages.h"

namespace tovrin {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Two huge pages: large enough that blocks are few, small enough that the last, partly used block
// of each reading thread costs little.
constexpr std::size_t kBlockBytes = 2 * kHugePage;

// A block aligned to huge pages, so that every huge page of it can be one.
std::shared_ptr<char[]> NewBlock(std::size_t size)
{
    auto* bytes = static_cast<char*>(::operator new[](size, std::align_val_t{kHugePage}));
    // Should the shared pointer fail to allocate, it frees the bytes itself.
    std::shared_ptr<char[]> block(bytes, [](char* p) { ::operator delete[](p, std::align_val_t{kHugePage}); });
    AdviseHugePages(bytes, size);
    return block;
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
        entries_.push_back({nameId, fieldBytes_, 0});
        entryOf_[nameId] = static_cast<std::uint32_t>(entries_.size() - 1);
        nameEnd_ = std::max(nameEnd_, nameId + 1);
    }
    current_ = entryOf_[nameId];
}

void ExportedLogBuilder::SetValue(std::string_view value)
{
    Entry& entry = entries_[current_];
    // The last field written is written over (a name listed twice in a row leaves nothing behind);
    // any other replaced field stays in the buffer, unused.
    if (entry.offset + entry.length == fieldBytes_)
        fieldBytes_ = entry.offset;
    liveBytes_ -= entry.length;
    entry.length = 0;
    // Room for the longest field the value can give, every character a doubled quote.
    const std::size_t room = fieldBytes_ + 2 * value.size() + 2;
    if (fields_.size() < room)
        fields_.resize(std::max(room, fields_.size() * 2));
    entry.offset = fieldBytes_;
    fieldBytes_ = static_cast<std::size_t>(PutCsvField(fields_.data() + fieldBytes_, value) - fields_.data());
    entry.length = fieldBytes_ - entry.offset;
    liveBytes_ += entry.length;
}

void ExportedLogBuilder::SetRow(std::string folder, std::string_view file)
{
    folder_ = std::move(folder);
    file_.assign(file);
    hasRow_ = true;
}

void ExportedLogBuilder::Build(ExportedLog& log)
{
    const std::size_t layoutBytes = WriteLayout();
    const std::size_t folderBytes = hasRow_ ? CsvFieldLength(folder_) : 0;
    const std::size_t fieldBytes = hasRow_ ? liveBytes_ + folderBytes + CsvFieldLength(file_) : 0;
    ExportedLog built;
    if (layoutBytes + fieldBytes > 0) {
        char* const start = Claim(layoutBytes + fieldBytes);
        if (layoutBytes > 0)  // a log with a row but no names has never grown the scratch
            std::memcpy(start, layoutScratch_.data(), layoutBytes);
        if (hasRow_)
            PutCsvField(PutCsvField(CopyValueFields(start + layoutBytes), folder_), file_);
        built.bytes_ = std::shared_ptr<const char>(block_, start);
    }
    built.layoutBytes_ = layoutBytes;
    built.fieldBytes_ = fieldBytes;
    built.valueBytes_ = hasRow_ ? liveBytes_ : 0;
    built.folderBytes_ = folderBytes;
    built.table_ = table_;
    built.nameEnd_ = nameEnd_;
    built.hasRow_ = hasRow_;
    log = std::move(built);
}

std::size_t ExportedLogBuilder::WriteLayout()
{
    constexpr std::size_t kLongestNumber = 10;  // a 64-bit number, 7 bits a byte
    const std::size_t room = entries_.size() * 2 * kLongestNumber;
    if (layoutScratch_.size() < room)
        layoutScratch_.resize(room);
    char* const start = layoutScratch_.data();
    char* at = start;
    for (const Entry& entry : entries_) {
        at = PutNumber(at, entry.nameId);
        at = PutNumber(at, FieldLength(entry));
    }
    return static_cast<std::size_t>(at - start);
}

char* ExportedLogBuilder::CopyValueFields(char* out) const
{
    // Copied in runs of fields that lie one after another in the buffer as in the entries.
    std::size_t runStart = 0;
    std::size_t runEnd = 0;
    auto copyRun = [&] {
        if (runEnd == runStart)
            return;  // nothing, maybe not even a buffer
        std::memcpy(out, fields_.data() + runStart, runEnd - runStart);
        out += runEnd - runStart;
    };
    for (const Entry& entry : entries_) {
        if (entry.length == 0)
            continue;
        if (entry.offset != runEnd) {
            copyRun();
            runStart = entry.offset;
        }
        runEnd = entry.offset + entry.length;
    }
    copyRun();
    return out;
}

char* ExportedLogBuilder::Claim(std::size_t bytes)
{
    if (block_ == nullptr || blockSize_ - blockUsed_ < bytes) {
        // A record larger than a block gets a block of its own size.
        const std::size_t size = std::max(kBlockBytes, bytes);
        block_ = NewBlock(size);
        blockSize_ = size;
        blockUsed_ = 0;
    }
    char* const start = block_.get() + blockUsed_;
    blockUsed_ += bytes;
    return start;
}

char* ExportedLogBuilder::PutNumber(char* to, std::uint64_t number)
{
    for (; number >= 0x80; number >>= 7)
        *to++ = static_cast<char>((number & 0x7F) | 0x80);
    *to++ = static_cast<char>(number);
    return to;
}

}  // namespace tovrin
