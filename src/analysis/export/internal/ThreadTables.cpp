#include "analysis/export/internal/ThreadTables.h"

#include <algorithm>

namespace tovrin {

namespace {

// The values a name is given in the tables before the thread judges whether they repeat.
constexpr std::uint32_t kTrialFields = 64;

}  // namespace

std::uint32_t ThreadTables::InternName(std::string_view name, std::uint32_t previous)
{
    const std::size_t after = previous == kLogStart ? 0 : std::size_t{previous} + 1;
    if (after < following_.size()) {
        const std::uint32_t guess = following_[after];
        if (guess < names_.Size(0) && names_.Text(0, guess) == name)
            return guess;
    }
    const std::uint32_t nameId = names_.Intern(0, name);
    if (after >= following_.size())
        following_.resize(std::max(after + 1, following_.size() * 2), kLogStart);
    following_[after] = nameId;
    return nameId;
}

std::uint32_t ThreadTables::QuickFieldCode(std::uint32_t nameId, std::string_view field, std::uint64_t& hash)
{
    if (field.empty())
        return kEmptyField;
    if (nameId >= counts_.size())
        counts_.resize(static_cast<std::size_t>(nameId) + 1);
    FieldCounts& counts = counts_[nameId];
    if (counts.inRecords)
        return kFieldInRecord;
    // Across a fleet a name has the same value as on the computer before nearly half the time.
    if (counts.lastCode != kUnknownField && field == counts.last) {
        ++counts.looked;
        return counts.lastCode;
    }
    hash = fields_.Prefetch(nameId + 1, field);
    return kUnknownField;
}

std::uint32_t ThreadTables::LookUpField(std::uint32_t nameId, std::string_view field, std::uint64_t hash)
{
    FieldCounts& counts = counts_[nameId];
    const std::size_t before = fields_.Size(nameId + 1);
    const std::uint32_t number = fields_.Intern(nameId + 1, field, hash);
    counts.lastCode = number + kFirstNumber;
    counts.last = fields_.Text(nameId + 1, number);
    // Most values repeat across a fleet, but some names have a value of each computer's own (its
    // name, address, serial number, dates): looked up, they would only add to the tables and
    // their index. Once most of a name's values have been new, its records hold them.
    ++counts.looked;
    if (number == before && ++counts.added >= kTrialFields && counts.added * 2 > counts.looked)
        counts.inRecords = true;
    return counts.lastCode;
}

}  // namespace tovrin
