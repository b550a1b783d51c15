#include "logreading/text/BytePattern.h"

#include <cstdint>

#include "logreading/text/CpuFeatures.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
// Compiled for AVX2 whatever the build's target; called only where HasAvx2 says it runs.
#define TOVRIN_AVX2_FUNCTION __attribute__((target("avx2")))
#endif

namespace tovrin {

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

// The filter: positions i where s[i] is First and s[i + Distance] is Second.
struct BytePair {
    char First;
    char Second;
    std::size_t Distance;
};

bool PairAt(const char* s, std::size_t i, const BytePair& pair)
{
    return s[i] == pair.First && s[i + pair.Distance] == pair.Second;
}

// Each block step looks at the positions i to i + width - 1, whose loads reach i + Distance +
// width - 1: within the text as long as i + width - 1 <= lastStart, since Distance < the pattern's
// size. It returns true with i at the first position the filter keeps, or false with i at the first
// position no whole block covers.

#ifdef TOVRIN_AVX2_FUNCTION
TOVRIN_AVX2_FUNCTION unsigned PairMask32(const char* s, std::size_t i, std::size_t distance, __m256i first, __m256i second)
{
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + distance));
    return static_cast<unsigned>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, second))));
}

// Two blocks a step while they fit: one test and branch for 64 positions.
TOVRIN_AVX2_FUNCTION bool FilterBlocks32(const char* s, std::size_t& i, std::size_t lastStart, const BytePair& pair)
{
    const __m256i first = _mm256_set1_epi8(pair.First);
    const __m256i second = _mm256_set1_epi8(pair.Second);
    for (; i + 63 <= lastStart; i += 64) {
        const std::uint64_t mask = PairMask32(s, i, pair.Distance, first, second)
                                   | std::uint64_t{PairMask32(s, i + 32, pair.Distance, first, second)} << 32;
        if (mask != 0) {
            i += static_cast<std::size_t>(__builtin_ctzll(mask));
            return true;
        }
    }
    for (; i + 31 <= lastStart; i += 32) {
        if (const unsigned mask = PairMask32(s, i, pair.Distance, first, second); mask != 0) {
            i += static_cast<std::size_t>(__builtin_ctz(mask));
            return true;
        }
    }
    return false;
}
#endif

#ifdef __SSE2__
bool FilterBlocks16(const char* s, std::size_t& i, std::size_t lastStart, const BytePair& pair)
{
    const __m128i first = _mm_set1_epi8(pair.First);
    const __m128i second = _mm_set1_epi8(pair.Second);
    for (; i + 15 <= lastStart; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + pair.Distance));
        const auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, second))));
        if (mask != 0) {
            i += static_cast<std::size_t>(__builtin_ctz(mask));
            return true;
        }
    }
    return false;
}
#endif

// The first position from i to lastStart that the filter keeps, or kNotFound.
std::size_t NextCandidate(const char* s, std::size_t i, std::size_t lastStart, const BytePair& pair,
                          std::size_t maxBlock)
{
#ifdef TOVRIN_AVX2_FUNCTION
    if (maxBlock >= 32 && HasAvx2() && FilterBlocks32(s, i, lastStart, pair))
        return i;
#endif
#ifdef __SSE2__
    if (maxBlock >= 16 && FilterBlocks16(s, i, lastStart, pair))
        return i;
#endif
    for (; i <= lastStart; ++i) {
        if (PairAt(s, i, pair))
            return i;
    }
    return kNotFound;
}

}  // namespace

std::size_t BytePattern::Find(std::string_view text, std::size_t from) const
{
    return FindWithBlocksUpTo(text, from, 32);
}

std::size_t BytePattern::FindWithBlocksUpTo(std::string_view text, std::size_t from, std::size_t maxBlock) const
{
    if (text.size() < size_ || from > text.size() - size_)
        return kNotFound;
    const std::size_t lastStart = text.size() - size_;
    const BytePair pair{accepted_[0], accepted_[filterPlace_], filterPlace_};
    for (std::size_t i = from;; ++i) {
        i = NextCandidate(text.data(), i, lastStart, pair, maxBlock);
        if (i == kNotFound || MatchesAt(text.data() + i))
            return i;
    }
}

bool BytePattern::MatchesAt(const char* at) const
{
    for (std::size_t i = 0; i < size_; ++i) {
        if (at[i] != accepted_[i] && at[i] != alternative_[i])
            return false;
    }
    return true;
}

}  // namespace tovrin
