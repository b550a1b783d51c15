#include "logreading/DataDump.h"

#include <cstring>

#include "logreading/TextSearch.h"

namespace tovrin {

namespace {

constexpr std::string_view kOpening = "<script id=";
constexpr std::string_view kId = "data-dump";
constexpr std::string_view kClosing = "</script>";
// The shortest possible match: opening, quote, id, quote, ">" and the closing tag.
constexpr std::size_t kShortestMatch = kOpening.size() + 1 + kId.size() + 1 + 1 + kClosing.size();
// The opening, the id and its two quotes.
constexpr std::size_t kTagPrefix = kOpening.size() + 1 + kId.size() + 1;

bool IsQuote(char c)
{
    return c == '"' || c == '\'';
}

// Whether the candidate at the start of rest carries the data-dump id as its first attribute.
bool HasDataDumpId(std::string_view rest)
{
    return rest.size() >= kTagPrefix && IsQuote(rest[kOpening.size()])
        && rest.substr(kOpening.size() + 1, kId.size()) == kId
        && IsQuote(rest[kOpening.size() + 1 + kId.size()]);
}

}  // namespace

const DataDump& DataDump::Shared()
{
    static const DataDump instance;
    return instance;
}

std::optional<std::string_view> DataDump::FirstMatch(std::string_view text) const
{
    std::size_t position = 0;
    while (text.size() >= kShortestMatch && position <= text.size() - kShortestMatch) {
        const std::size_t candidate = FindText(text, kOpening, position);
        if (candidate == std::string_view::npos || text.size() - candidate < kShortestMatch)
            return std::nullopt;
        if (!HasDataDumpId(text.substr(candidate))) {
            position = candidate + 1;
            continue;
        }
        // The white-space run and the other attributes together reach exactly the first ">".
        const void* tagEnd = std::memchr(text.data() + candidate + kTagPrefix, '>',
                                         text.size() - candidate - kTagPrefix);
        // No ">" or no closing tag after this candidate means none after any later candidate
        // either, so the search ends here instead of trying every later opening: this keeps a
        // text with many unclosed openings linear.
        if (tagEnd == nullptr)
            return std::nullopt;
        const std::size_t groupStart = static_cast<std::size_t>(static_cast<const char*>(tagEnd) - text.data()) + 1;
        const std::size_t groupEnd = FindText(text, kClosing, groupStart);
        if (groupEnd == std::string_view::npos)
            return std::nullopt;
        return text.substr(groupStart, groupEnd - groupStart);
    }
    return std::nullopt;
}

}  // namespace tovrin
