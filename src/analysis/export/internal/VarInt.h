#pragma once

#include <cstddef>
#include <cstdint>

namespace tovrin {

// Numbers in 7 bits a byte, the high bit telling that another byte follows: the export keeps tens
// of millions of small numbers (name and value numbers, lengths), nearly all below 128.
namespace varint {

// The most bytes a 64-bit number takes.
inline constexpr std::size_t kLongest = 10;

inline char* Put(char* to, std::uint64_t number)
{
    for (; number >= 0x80; number >>= 7)
        *to++ = static_cast<char>((number & 0x7F) | 0x80);
    *to++ = static_cast<char>(number);
    return to;
}

inline std::uint64_t Read(const char*& from)
{
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(*from++);
        number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80)
            return number;
    }
}

}  // namespace varint

}  // namespace tovrin
