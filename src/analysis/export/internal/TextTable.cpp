/*
 * Interns texts in numbered lists, each stored once in memory claimed from texts_ behind a varint
 * prefix of its list and length, numbered by its place in its list. An open-addressing index of
 * slots, each holding the stored pointer, a tag from the hash and the number, finds them. Prefetch
 * and PrefetchText touch a text's slot and stored bytes ahead of an Intern that will need them.
 */
#include "analysis/export/internal/TextTable.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "analysis/export/internal/TextHash.h"
#include "analysis/export/internal/VarInt.h"

namespace tovrin {

namespace {

constexpr std::size_t kFirstIndexSize = 256;

}  // namespace

std::uint32_t TextTable::Intern(std::uint32_t list, std::string_view text, std::uint64_t hash)
{
    if (!slots_.empty()) {
        // A taken slot that Find returns already holds this list and text, so its number is given
        // again.
        if (const Slot& slot = slots_[Find(list, text, hash)]; slot.stored != nullptr)
            return slot.number;
    }
    if (Size(list) >= UINT32_MAX)
        throw std::length_error("too many texts");
    // Room first, so that a failed allocation leaves the index and the lists in step.
    if ((count_ + 1) * 2 > slots_.size())
        Grow();
    const char* const stored = Add(list, text);
    const auto number = static_cast<std::uint32_t>(lists_[list].size() - 1);
    // Found again after Add, since Grow may have swapped in a new index since the first Find.
    slots_[Find(list, text, hash)] = {stored, Tag(hash), number};
    ++count_;
    return number;
}

std::uint64_t TextTable::Prefetch(std::uint32_t list, std::string_view text) const
{
    const std::uint64_t hash = Hash(list, text);
    if (!slots_.empty())
        __builtin_prefetch(&slots_[hash & (slots_.size() - 1)]);
    return hash;
}

void TextTable::PrefetchText(std::uint64_t hash) const
{
    if (slots_.empty())
        return;
    const Slot& slot = slots_[hash & (slots_.size() - 1)];
    if (slot.stored != nullptr && slot.tag == Tag(hash))
        __builtin_prefetch(slot.stored);
}

const char* TextTable::Add(std::uint32_t list, std::string_view text)
{
    // A list is made on first use; a number far past the end adds empty lists in between.
    if (list >= lists_.size())
        lists_.resize(static_cast<std::size_t>(list) + 1);
    char prefix[2 * varint::kLongest];
    const char* const prefixEnd = varint::Put(varint::Put(prefix, list), text.size());
    const auto prefixBytes = static_cast<std::size_t>(prefixEnd - prefix);
    char* const stored = texts_.Claim(prefixBytes + text.size());
    std::memcpy(stored, prefix, prefixBytes);
    // An empty text copies nothing, so its data pointer is never read.
    if (!text.empty())
        std::memcpy(stored + prefixBytes, text.data(), text.size());
    lists_[list].push_back(stored);
    return stored;
}

std::uint32_t TextTable::ListAt(const char* stored)
{
    return static_cast<std::uint32_t>(varint::Read(stored));
}

std::string_view TextTable::TextAt(const char* stored)
{
    // Read moves the pointer past the list number, leaving it on the length.
    varint::Read(stored);  // the list
    const auto length = static_cast<std::size_t>(varint::Read(stored));
    return {stored, length};
}

std::size_t TextTable::Find(std::uint32_t list, std::string_view text, std::uint64_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = Tag(hash);
    // Linear probing from the hash's low bits; a free slot always exists because the index is kept
    // at most half full.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.stored == nullptr)
            return at;
        // The tag passes over most other texts before their stored prefixes are decoded and
        // compared.
        if (slot.tag == tag && ListAt(slot.stored) == list && TextAt(slot.stored) == text)
            return at;
    }
}

void TextTable::Grow()
{
    std::vector<Slot> slots(std::max(kFirstIndexSize, slots_.size() * 2));
    slots_.swap(slots);
    // Every text is placed anew by list and number, its hash recomputed from the stored copy.
    for (std::uint32_t list = 0; list < lists_.size(); ++list) {
        for (std::uint32_t number = 0; number < lists_[list].size(); ++number) {
            const char* const stored = lists_[list][number];
            const std::string_view text = TextAt(stored);
            const std::uint64_t hash = Hash(list, text);
            slots_[Find(list, text, hash)] = {stored, Tag(hash), number};
        }
    }
}

std::uint64_t TextTable::Hash(std::uint32_t list, std::string_view text)
{
    // Mixing the list into the text's hash keeps equal texts of different lists apart.
    return MixHash(HashText(text) + list);
}

}  // namespace tovrin
