#include "logreading/json/DataDump.h"

#include <cstring>

#include "logreading/text/BytePattern.h"

namespace tovrin {

namespace {

// The opening with the data-dump id as its first attribute, either quote on each side: "<script id="
// without it is no match, so looking for all 22 bytes at once finds the same leftmost candidate.
// Filtered on "<" and the "-" of the id: tags and attributes rarely hold a "-" just there.
constexpr BytePattern kOpening("<script id=\"data-dump\"", 16, '"', '\'');
// Searched for in the dump, JSON where "<" is rare.
constexpr BytePattern kClosing("</script>", 8);
// The shortest possible match: the opening, ">" and the closing tag.
constexpr std::size_t kShortestMatch = kOpening.Size() + 1 + kClosing.Size();

}  // namespace

const DataDump& DataDump::Shared()
{
    static const DataDump instance;
    return instance;
}

std::optional<std::string_view> DataDump::FirstMatch(std::string_view text) const
{
    const std::size_t opening = kOpening.Find(text);
    if (opening == std::string_view::npos || text.size() - opening < kShortestMatch)
        return std::nullopt;
    // The white-space run and the other attributes together reach exactly the first ">".
    const std::size_t tagStart = opening + kOpening.Size();
    const void* tagEnd = std::memchr(text.data() + tagStart, '>', text.size() - tagStart);
    // No ">" or no closing tag after this opening means none after any later opening either, so
    // the search ends here instead of trying every later opening: this keeps a text with many
    // unclosed openings linear.
    if (tagEnd == nullptr)
        return std::nullopt;
    const std::size_t groupStart = static_cast<std::size_t>(static_cast<const char*>(tagEnd) - text.data()) + 1;
    const std::size_t groupEnd = kClosing.Find(text, groupStart);
    if (groupEnd == std::string_view::npos)
        return std::nullopt;
    return text.substr(groupStart, groupEnd - groupStart);
}

}  // namespace tovrin
