#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tovrin {

// A fixed run of bytes to find in markup, each of whose places takes one byte or either of two (an
// attribute value may be quoted either way). Found in two steps: a vector filter keeps the
// positions where the first place and one chosen later place hold their bytes, a block of 32
// positions for two loads and two compares, and only those few positions are checked in full.
// Immutable, made at compile time; safe on any number of threads.
class BytePattern {
public:
    static constexpr std::size_t MaxSize = 32;

    // The bytes of `pattern`; each place that holds `either` accepts `other` as well. The filter
    // pairs the first place with `filterPlace`, both of which must take one byte only: a pair that
    // is rare in the texts searched keeps the full checks few (in markup, "<" with "=" ten places
    // later is every "<div class=").
    constexpr BytePattern(std::string_view pattern, std::size_t filterPlace, char either = '\0', char other = '\0')
        : size_(pattern.size()), filterPlace_(filterPlace)
    {
        if (pattern.empty() || pattern.size() > MaxSize || filterPlace == 0 || filterPlace >= pattern.size()
            || pattern.front() == either || pattern[filterPlace] == either)
            throw "a pattern of 2 to 32 places, filtered on two places that take one byte each";
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            accepted_[i] = pattern[i];
            alternative_[i] = pattern[i] == either ? other : pattern[i];
        }
    }

    constexpr std::size_t Size() const { return size_; }

    // The first position at or after `from` where the pattern occurs, or npos.
    std::size_t Find(std::string_view text, std::size_t from = 0) const;

    // The same with vector blocks no wider than `maxBlock` positions (32, 16, or 1 for none), so
    // that tests reach every path on any processor.
    std::size_t FindWithBlocksUpTo(std::string_view text, std::size_t from, std::size_t maxBlock) const;

private:
    bool MatchesAt(const char* at) const;

    std::array<char, MaxSize> accepted_{};
    std::array<char, MaxSize> alternative_{};
    std::size_t size_ = 0;
    std::size_t filterPlace_ = 0;
};

}  // namespace tovrin
