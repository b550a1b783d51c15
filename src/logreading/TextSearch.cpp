/*
 * Finds a needle in a text, with an SSE2 filter in front when the build targets SSE2: sixteen
 * start positions at a time, a start is kept only when the text holds the needle's first byte
 * there and its last byte m - 1 further on. Each kept start is confirmed with memcmp. The starts
 * the vector loop leaves, fewer than sixteen, or all of them without SSE2, are tried one by one in
 * the scalar loop.
 */
#include "logreading/TextSearch.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tovrin {

namespace {

bool MatchesAt(const char* at, std::string_view needle)
{
    return std::memcmp(at, needle.data(), needle.size()) == 0;
}

}  // namespace

std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from)
{
    const std::size_t m = needle.size();
    // An empty needle matches at from itself, as long as from does not pass the text's end.
    if (m == 0)
        return from <= text.size() ? from : std::string_view::npos;
    // Checked in this order so that text.size() - m cannot wrap; text of 5 bytes, needle of 3 and
    // from 3 gives npos.
    if (text.size() < m || from > text.size() - m)
        return std::string_view::npos;
    const char* s = text.data();
    if (m == 1) {
        const void* hit = std::memchr(s + from, needle[0], text.size() - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - s) : std::string_view::npos;
    }
    const std::size_t lastStart = text.size() - m;
    std::size_t i = from;
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(needle.front());
    const __m128i last = _mm_set1_epi8(needle.back());
    // Both 16-byte loads stay inside the text while i + 15 <= lastStart.
    for (; i + 15 <= lastStart; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + m - 1));
        unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask != 0) {
            // The lowest set bit is the leftmost candidate, and clearing it each round checks them
            // left to right, so the first match found is the first in the text.
            const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
            if (MatchesAt(s + at, needle))
                return at;
            mask &= mask - 1;
        }
    }
#endif
    for (; i <= lastStart; ++i) {
        if (s[i] == needle.front() && MatchesAt(s + i, needle))
            return i;
    }
    return std::string_view::npos;
}

}  // namespace tovrin
