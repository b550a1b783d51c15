#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// Windows names are UTF-16 that need not be valid: a name may hold a surrogate without its other
// half. The core keeps names as UTF-8 text; such a name is kept in WTF-8, which is UTF-8 that also
// encodes a lone surrogate as its three-byte form (ED A0 80 to ED BF BF). The conversion is
// lossless both ways, so the file can be opened again by the name the core keeps, and ValidUtf8
// makes text of it as of any bytes that are not UTF-8 (each such byte a U+FFFD).

// UTF-16 to WTF-8: a valid pair becomes its four-byte form, a lone surrogate its three-byte form.
std::string Utf16ToWtf8(std::u16string_view units);

// WTF-8 (UTF-8 included) to UTF-16. A three-byte high surrogate followed by a three-byte low one
// (which WTF-8 never writes: it writes the pair's four-byte form) becomes that pair, as Windows
// would join them. Bytes that are not WTF-8 at all become U+FFFD each: they name no Windows file.
std::u16string Wtf8ToUtf16(std::string_view text);

}  // namespace tovrin
