#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/export/internal/ByteArena.h"
#include "analysis/export/internal/FewTexts.h"
#include "analysis/export/internal/TextTable.h"

namespace tovrin {

// What one thread that reads logs for the export keeps, from its first log until the export's last
// row is written: its numbers for the property names it met, the value and folder fields it met
// (escaped for CSV, without their quotes; each distinct one once), and the records of the logs it
// read, which refer to all of these by number. Written only by its own thread while the logs are
// read; read by any thread once every log has been read.
class ThreadTables {
public:
    // How a record keeps a value field, its code: the empty field; a field the record holds itself;
    // or, from kFirstNumber on, a field of the name's list in the tables.
    static constexpr std::uint32_t kEmptyField = 0;
    static constexpr std::uint32_t kFieldInRecord = 1;
    static constexpr std::uint32_t kFirstNumber = 2;

    // A trimmed property name's number: 0, 1, 2, ... in the order the thread first met the names.
    std::uint32_t InternName(std::string_view name) { return names_.Intern(0, name); }
    std::string_view Name(std::uint32_t nameId) const { return names_.Text(0, nameId); }
    std::size_t NameCount() const { return names_.Size(0); }

    // How a record is to keep a value field of the name, found in two steps so that a thread can
    // look up all fields of a log together. QuickFieldCode answers what it can without the index (an
    // empty field, a name whose records hold their fields, one of the name's first few fields);
    // else it gives kUnknownField and the field's hash, and asks the index's place into the cache.
    // Then, once PrefetchStoredField has been called for all of them, LookUpField gives the code
    // (the field going into the tables).
    static constexpr std::uint32_t kUnknownField = UINT32_MAX;
    std::uint32_t QuickFieldCode(std::uint32_t nameId, std::string_view field, std::uint64_t& hash);
    void PrefetchStoredField(std::uint64_t hash) const { fields_.PrefetchText(hash); }
    std::uint32_t LookUpField(std::uint32_t nameId, std::string_view field, std::uint64_t hash);
    // The field of a code from kFirstNumber on.
    std::string_view ValueField(std::uint32_t nameId, std::uint32_t code) const
    {
        return fields_.Text(nameId + 1, code - kFirstNumber);
    }

    // A folder field (never empty: "." at least), by its number among the folder fields.
    std::uint32_t InternFolderField(std::string_view field) { return fields_.Intern(kFolders, field); }
    std::string_view FolderField(std::uint32_t field) const { return fields_.Text(kFolders, field); }

    // Where the records of the thread's logs are kept.
    ByteArena& Records() { return records_; }

private:
    static constexpr std::uint32_t kFolders = 0;  // the list of folder fields; names' lists follow

    // A name's values on this thread: how they have turned out so far, and the first few.
    struct NameFields {
        std::uint32_t looked = 0;
        std::uint32_t added = 0;
        bool inRecords = false;
        FewTexts first;
    };

    TextTable names_;
    TextTable fields_;
    std::vector<NameFields> byName_;  // per name number
    ByteArena records_;
};

}  // namespace tovrin
