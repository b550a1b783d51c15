#pragma once

#include <cstddef>
#include <string_view>

namespace tovrin {

// The position of the first occurrence of needle in text at or after from, or npos. Exact and
// case-sensitive. Faster than std::string_view::find on markup, where the needle's first character
// is common: candidates must match the first and the last character at once, 16 positions a step.
std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from = 0);

}  // namespace tovrin
