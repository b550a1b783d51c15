#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tovrin {

class ExportedLogBuilder;

// What one log gives the CSV export, kept compact from the moment its thread has read it until its
// row is written: the distinct names it met, in first-met order (as numbers of its thread's name
// table), and, for a log that gives a row, each name's last value and the row's folder and file
// fields, already in CSV form. Made by ExportedLogBuilder.
//
// A log that failed part-way keeps the names it met before the failure (they stay in the header)
// but gives no row.
class ExportedLog {
public:
    std::uint32_t NameTable() const { return table_; }
    // One more than the largest name number met (0 for none): a log whose names all lie below the
    // numbers the header has already placed needs no look at its names.
    std::uint32_t NameEnd() const { return nameEnd_; }
    bool HasRow() const { return hasRow_; }

    // visit(nameId) for every name met, in first-met order.
    template <typename Visit>
    void ForEachName(Visit&& visit) const;
    // visit(nameId, field) for every name met by a log that gives a row, in first-met order.
    template <typename Visit>
    void ForEachValue(Visit&& visit) const;

    std::string_view FolderField() const { return Fields().substr(valueBytes_, folderBytes_); }
    std::string_view FileField() const { return Fields().substr(valueBytes_ + folderBytes_); }
    // The bytes of all fields of the row: values, folder and file.
    std::size_t FieldBytes() const { return fieldBytes_; }

    // Gives the memory back once the row is written; the log then has neither names nor row.
    void Release() noexcept;

private:
    friend class ExportedLogBuilder;

    static std::uint64_t ReadNumber(const char*& from);

    std::string_view Layout() const { return {bytes_.get(), layoutBytes_}; }
    std::string_view Fields() const { return {bytes_.get() + layoutBytes_, fieldBytes_}; }

    // The layout, then the fields, in a block of memory shared with other logs read by the same
    // thread (see ExportedLogBuilder); the block goes back when the last of them is released.
    // Layout: per name its number, then its value field's length (0 in a log without a row), as
    // variable-length numbers (7 bits a byte): nearly all fit in one or two bytes. Fields: the
    // value fields, then the folder and file fields; none in a log without a row.
    std::shared_ptr<const char> bytes_;
    std::size_t layoutBytes_ = 0;
    std::size_t fieldBytes_ = 0;
    std::size_t valueBytes_ = 0;
    std::size_t folderBytes_ = 0;
    std::uint32_t table_ = 0;
    std::uint32_t nameEnd_ = 0;
    bool hasRow_ = false;
};

inline std::uint64_t ExportedLog::ReadNumber(const char*& from)
{
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*from++);
        number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return number;
    }
}

template <typename Visit>
void ExportedLog::ForEachName(Visit&& visit) const
{
    const char* at = Layout().data();
    const char* const end = at + Layout().size();
    while (at != end) {
        visit(static_cast<std::uint32_t>(ReadNumber(at)));
        ReadNumber(at);
    }
}

template <typename Visit>
void ExportedLog::ForEachValue(Visit&& visit) const
{
    const char* at = Layout().data();
    const char* const end = at + Layout().size();
    std::size_t offset = 0;
    while (at != end) {
        const auto nameId = static_cast<std::uint32_t>(ReadNumber(at));
        const auto length = static_cast<std::size_t>(ReadNumber(at));
        visit(nameId, Fields().substr(offset, length));
        offset += length;
    }
}

}  // namespace tovrin
