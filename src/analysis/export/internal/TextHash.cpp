#include "analysis/export/internal/TextHash.h"

#include <cstring>

namespace tovrin {

namespace {

template <typename Word>
std::uint64_t Load(const char* at)
{
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

}  // namespace

std::uint64_t MixHash(std::uint64_t x)
{
    x *= 0x9E3779B97F4A7C15ull;
    return x ^ (x >> 32);
}

// The last one to eight bytes are read as two overlapping words, or as three single bytes for the
// shortest texts.
std::uint64_t HashText(std::string_view text)
{
    const char* at = text.data();
    std::size_t left = text.size();
    std::uint64_t hash = text.size();
    for (; left > 8; at += 8, left -= 8)
        hash = MixHash(hash ^ Load<std::uint64_t>(at));
    std::uint64_t last = 0;
    if (left >= 4) {
        last = Load<std::uint32_t>(at) | Load<std::uint32_t>(at + left - 4) << 32;
    } else if (left > 0) {
        last = static_cast<std::uint64_t>(static_cast<unsigned char>(at[0])) << 16
            | static_cast<std::uint64_t>(static_cast<unsigned char>(at[left / 2])) << 8
            | static_cast<unsigned char>(at[left - 1]);
    }
    return MixHash(MixHash(hash ^ last));
}

}  // namespace tovrin
