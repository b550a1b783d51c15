#pragma once

#include <string>
#include <string_view>

namespace tovrin::corpus {

// The UTF-8 text as UTF-16 little endian bytes behind a byte order mark (FF FE), the way some
// Windows tools save text. Bytes that are not valid UTF-8 become U+FFFD.
std::string ToUtf16LeWithBom(std::string_view utf8);

}  // namespace tovrin::corpus
