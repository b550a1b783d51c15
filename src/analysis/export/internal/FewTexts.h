#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tovrin {

// A handful of texts, each with a number, found by their length and first bytes, without a hash or
// a look into an index. Across a fleet most names have only a few distinct values (manufacturers,
// versions, settings), and nearly every value a log gives is one of the first few its name met:
// the export's reading threads try these first.
class FewTexts {
public:
    static constexpr std::uint32_t kCapacity = 8;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The number of the text, or kNone when it is not among them.
    std::uint32_t Find(std::string_view text) const;
    // Adds a text (stored elsewhere: the view must stay valid) and its number, unless all places
    // are taken: the first ones stay.
    void Add(std::string_view text, std::uint32_t number);

private:
    // A text as it is compared, all in one place: most lookups end at the first one.
    struct Known {
        std::uint64_t head = 0;  // the first eight bytes, zeros after a shorter text
        const char* text = nullptr;
        std::uint32_t length = 0;
        std::uint32_t number = 0;
    };

    static std::uint64_t Head(std::string_view text);

    std::array<Known, kCapacity> known_{};
    std::uint32_t size_ = 0;
};

}  // namespace tovrin
