#pragma once

#include <cstdint>
#include <string_view>

namespace tovrin {

// A fast hash of a short text for the export's tables, which look up every property name and value
// of every log, tens of millions of texts, on every core at once. Eight bytes at a time, each word
// mixed in by a multiplication; not meant to resist chosen collisions.
std::uint64_t HashText(std::string_view text);

// Mixes a number into a hash (or makes one of a number).
std::uint64_t MixHash(std::uint64_t x);

}  // namespace tovrin
