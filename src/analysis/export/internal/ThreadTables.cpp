#include "analysis/export/internal/ThreadTables.h"

#include <algorithm>

namespace tovrin {

namespace {

// The values a name is given in the tables before the thread judges whether they repeat.
constexpr std::uint32_t kTrialFields = 64;

}  // namespace

std::uint32_t ThreadTables::QuickFieldCode(std::uint32_t nameId, std::string_view field, std::uint64_t& hash)
{
    if (field.empty())
        return kEmptyField;
    if (nameId >= byName_.size())
        byName_.resize(std::max<std::size_t>(nameId + 1, byName_.size() * 2));
    NameFields& fields = byName_[nameId];
    if (fields.inRecords)
        return kFieldInRecord;
    if (const std::uint32_t number = fields.first.Find(field); number != FewTexts::kNone) {
        ++fields.looked;
        return number + kFirstNumber;
    }
    hash = fields_.Prefetch(nameId + 1, field);
    return kUnknownField;
}

std::uint32_t ThreadTables::LookUpField(std::uint32_t nameId, std::string_view field, std::uint64_t hash)
{
    NameFields& fields = byName_[nameId];
    const std::size_t before = fields_.Size(nameId + 1);
    const std::uint32_t number = fields_.Intern(nameId + 1, field, hash);
    ++fields.looked;
    if (number == before) {
        fields.first.Add(fields_.Text(nameId + 1, number), number);
        // Most values repeat across a fleet, but some names have a value of each computer's own
        // (its name, address, serial number, dates): looked up, they would only add to the tables
        // and their index. Once most of a name's values have been new, its records hold them.
        if (++fields.added >= kTrialFields && fields.added * 2 > fields.looked)
            fields.inRecords = true;
    }
    return number + kFirstNumber;
}

}  // namespace tovrin
