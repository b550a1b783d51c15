/*
 * Converts between the core's UTF-8 path text and std::filesystem::path: on Windows through WTF-8
 * and UTF-16 units, elsewhere as the same bytes.
 */
#include "logreading/files/NativePath.h"

#ifdef _WIN32
#include "logreading/text/Wtf8.h"
#endif

namespace tovrin {

std::filesystem::path NativePath(std::string_view text)
{
#ifdef _WIN32
    const std::u16string units = Wtf8ToUtf16(text);
    // Copied unit by unit, since wchar_t holds one UTF-16 unit on Windows.
    return std::filesystem::path(std::wstring(units.begin(), units.end()));
#else
    return std::filesystem::path(std::string(text));
#endif
}

std::string PathText(const std::filesystem::path& path)
{
#ifdef _WIN32
    const std::wstring& units = path.native();
    return Utf16ToWtf8(std::u16string(units.begin(), units.end()));
#else
    return path.native();
#endif
}

}  // namespace tovrin
