/*
 * Builds CSV fields two ways: appended to a std::string, or measured with CsvFieldLength and then
 * written into a caller's buffer with PutCsvField. Both find each quote with memchr, copy the run
 * up to and including it, then add a second quote.
 */
#include "analysis/export/EscapeCsv.h"

#include <algorithm>
#include <cstring>

namespace tovrin {

std::string EscapeCsv(std::optional<std::string_view> text)
{
    std::string field;
    if (text)
        AppendCsvField(field, *text);
    return field;
}

void AppendCsvField(std::string& line, std::string_view text)
{
    // An empty text writes nothing, not even quotes, so the field is just the gap between commas.
    if (text.empty())
        return;
    line += '"';
    // Copy the stretches between quotes whole: most values hold no quote at all.
    for (;;) {
        const void* quote = std::memchr(text.data(), '"', text.size());
        if (quote == nullptr)
            break;
        // The run includes the quote itself; for a"b the quote is at offset 1, so stretch is 2, a"
        // is copied, one more quote follows, and b remains, giving "a""b".
        const std::size_t stretch = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data()) + 1;
        line.append(text.data(), stretch);
        line += '"';
        text.remove_prefix(stretch);
    }
    line.append(text);
    line += '"';
}

char* PutCsvField(char* out, std::string_view text)
{
    if (text.empty())
        return out;
    *out++ = '"';
    out = PutEscapedText(out, text);
    *out++ = '"';
    return out;
}

char* PutEscapedText(char* out, std::string_view text)
{
    if (text.empty())
        return out;
    for (;;) {
        const void* quote = std::memchr(text.data(), '"', text.size());
        if (quote == nullptr)
            break;
        const std::size_t stretch = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data()) + 1;
        std::memcpy(out, text.data(), stretch);
        out += stretch;
        *out++ = '"';
        text.remove_prefix(stretch);
    }
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

std::size_t CsvFieldLength(std::string_view text)
{
    if (text.empty())
        return 0;
    // Each quote adds one byte and the enclosing quotes add two: a"b gives 3 + 2 + 1 = 6, the
    // length of "a""b".
    return text.size() + 2 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '"'));
}

}  // namespace tovrin
