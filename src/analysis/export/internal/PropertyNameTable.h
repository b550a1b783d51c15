#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovrin {

// Gives each distinct property name a small number, so that a log's record of what it exports
// holds numbers instead of thousands of copies of the same names. Names compare exactly. One table
// per reading thread: no locking.
//
// An export looks up every property of every log here, millions of names, on every core at once:
// the table keeps a small open-addressing index of its own, in one flat array, with a hash that
// reads a word at a time and a part of it kept in each place so that other names are passed over
// without comparing them.
class PropertyNameTable {
public:
    // The number of the name, a new one (the next free) when the name is new.
    std::uint32_t Intern(std::string_view name);

    // Valid until the next name is added.
    std::string_view Name(std::uint32_t id) const { return names_[id]; }
    std::size_t Size() const { return names_.size(); }

private:
    static constexpr std::uint32_t kNoName = UINT32_MAX;

    // A place of the index: a name's number and the high half of its hash; a free place has no name.
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t id = kNoName;
    };

    static std::uint64_t Hash(std::string_view name);
    static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    // The place that holds the name, or the free place where it would go. The index must have one.
    std::size_t Find(std::string_view name, std::uint64_t hash) const;
    // Doubles the index, placing every name anew.
    void Grow();

    std::vector<std::string> names_;  // by number
    std::vector<Slot> slots_;         // a power of two in size, at most half of it used
};

}  // namespace tovrin
