#pragma once

#include <array>
#include <cstdint>

namespace tovrin {

// The eight opaque slice colours as ARGB, used in turn. Colour 2's green is 0xBA, not 0xBB.
inline constexpr std::array<std::uint32_t, 8> SliceColors = {
    0xFF4F81BD, 0xFFC0504D, 0xFF9BBA59, 0xFFF79646, 0xFF8064A2, 0xFF4BACC6, 0xFFFFC000, 0xFFA2A2A2,
};

}  // namespace tovrin
