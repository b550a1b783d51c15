#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/export/internal/ByteArena.h"

namespace tovrin {

// Gives each distinct text of a list a small number, so that what the export keeps of a log holds
// numbers instead of copies of the same texts. A reading thread keeps two: its property names (one
// list) and its value fields (a list per name, and one of folder fields). Across a fleet the same
// manufacturers, versions and software entries come back thousands of times; numbered within its
// name's own list, nearly every value fits in a few bits. Texts compare exactly. One table per
// reading thread: no locking.
//
// An export looks up every property name and value of every log here, tens of millions of texts,
// on every core at once: the table keeps a small open-addressing index of its own, in one flat
// array whose places hold where the text lies, its number and a part of its hash, so that other
// texts are passed over without comparing them and a text found costs one look into the arena
// where the texts are stored.
class TextTable {
public:
    // The number of the text in the given list: 0, 1, 2, ... in the order the texts are first met.
    // Lists are small numbers; a list is made when it is first used.
    std::uint32_t Intern(std::uint32_t list, std::string_view text) { return Intern(list, text, Hash(list, text)); }
    // The same for a text whose hash Prefetch gave.
    std::uint32_t Intern(std::uint32_t list, std::string_view text, std::uint64_t hash);

    // The hash of a text about to be interned, with its place in the index asked into the cache: a
    // thread that interns many texts at once hashes them all first, so that the index's memory is
    // fetched for all of them together rather than one after another.
    std::uint64_t Prefetch(std::uint32_t list, std::string_view text) const;
    // Once the index's place for a hash from Prefetch is in the cache: asks the text that lies there
    // into the cache too, for the comparison to come.
    void PrefetchText(std::uint64_t hash) const;

    // A text interned before; valid as long as the table.
    std::string_view Text(std::uint32_t list, std::uint32_t number) const { return TextAt(lists_[list][number]); }
    // The number of texts in a list.
    std::size_t Size(std::uint32_t list) const { return list < lists_.size() ? lists_[list].size() : 0; }

private:
    // A place of the index: where a text lies, its number and the high half of its hash; a free
    // place lies nowhere. A text lies in the arena as its list, its length (both 7 bits a byte) and
    // its bytes.
    struct Slot {
        const char* stored = nullptr;
        std::uint32_t tag = 0;
        std::uint32_t number = 0;
    };

    static std::uint64_t Hash(std::uint32_t list, std::string_view text);
    static std::uint32_t Tag(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    // The list and the text stored at a place in the arena.
    static std::uint32_t ListAt(const char* stored);
    static std::string_view TextAt(const char* stored);
    // The place that holds the text, or the free place where it would go. The index must have one.
    std::size_t Find(std::uint32_t list, std::string_view text, std::uint64_t hash) const;
    // Doubles the index, placing every text anew.
    void Grow();
    // Stores a new text and lists it; returns where it lies.
    const char* Add(std::uint32_t list, std::string_view text);

    std::vector<Slot> slots_;                      // a power of two in size, at most half of it used
    std::vector<std::vector<const char*>> lists_;  // per list, where its texts lie, by number
    std::size_t count_ = 0;                        // of texts in all lists
    ByteArena texts_;
};

}  // namespace tovrin
