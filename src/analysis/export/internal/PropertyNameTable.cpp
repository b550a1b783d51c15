#include "analysis/export/internal/PropertyNameTable.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tovrin {

namespace {

constexpr std::size_t kFirstIndexSize = 256;

std::uint64_t Mix(std::uint64_t x)
{
    x *= 0x9E3779B97F4A7C15ull;
    return x ^ (x >> 32);
}

template <typename Word>
std::uint64_t Load(const char* at)
{
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace

std::uint32_t PropertyNameTable::Intern(std::string_view name)
{
    const std::uint64_t hash = Hash(name);
    if (!slots_.empty()) {
        if (const Slot& slot = slots_[Find(name, hash)]; slot.id != kNoName)
            return slot.id;
    }
    if (names_.size() >= kNoName)
        throw std::length_error("too many property names");
    // Room first, so that a failed allocation leaves the index and the list in step.
    if ((names_.size() + 1) * 2 > slots_.size())
        Grow();
    const auto id = static_cast<std::uint32_t>(names_.size());
    names_.emplace_back(name);
    slots_[Find(name, hash)] = {Tag(hash), id};
    return id;
}

std::size_t PropertyNameTable::Find(std::string_view name, std::uint64_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = Tag(hash);
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.id == kNoName || (slot.tag == tag && names_[slot.id] == name))
            return at;
    }
}

void PropertyNameTable::Grow()
{
    std::vector<Slot> slots(std::max(kFirstIndexSize, slots_.size() * 2));
    slots_.swap(slots);
    for (std::uint32_t id = 0; id < names_.size(); ++id) {
        const std::uint64_t hash = Hash(names_[id]);
        slots_[Find(names_[id], hash)] = {Tag(hash), id};
    }
}

// Eight bytes at a time, each word mixed in by a multiplication; the last one to eight bytes are
// read as two overlapping words, or as three single bytes for the shortest names.
std::uint64_t PropertyNameTable::Hash(std::string_view name)
{
    const char* at = name.data();
    std::size_t left = name.size();
    std::uint64_t hash = name.size();
    for (; left > 8; at += 8, left -= 8)
        hash = Mix(hash ^ Load<std::uint64_t>(at));
    std::uint64_t last = 0;
    if (left >= 4) {
        last = Load<std::uint32_t>(at) | Load<std::uint32_t>(at + left - 4) << 32;
    } else if (left > 0) {
        last = static_cast<std::uint64_t>(static_cast<unsigned char>(at[0])) << 16
            | static_cast<std::uint64_t>(static_cast<unsigned char>(at[left / 2])) << 8
            | static_cast<unsigned char>(at[left - 1]);
    }
    return Mix(Mix(hash ^ last));
}

}  // namespace tovrin
