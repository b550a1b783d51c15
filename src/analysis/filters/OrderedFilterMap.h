#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/tree/CategoryKeys.h"

namespace tovrin {

// The map behind the window's active filters and selected slices: category key -> value, at most one
// value per key, keys compared exactly. Entries are listed in the order of the places they hold,
// which the filter status line shows: a new key takes the place most recently freed by a removal
// that is still free, otherwise a new place after all others; a new value for a present key keeps
// its place; clearing frees every place and starts again from the first. So a filter set after
// another was removed is listed where the removed one was.
class OrderedFilterMap {
public:
    // Stores value under key: in its place when the key is present, otherwise in the place freed
    // last (or a new last place).
    void Set(std::string_view key, std::string_view value);
    // Frees the key's place; false when the key was not there.
    bool Remove(std::string_view key);
    // Forgets every entry and every place.
    void Clear();

    // The key's value, or nullptr. Valid until the map is next changed.
    const std::string* Find(std::string_view key) const;
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    // The (key, value) pairs in the order of their places.
    FilterPairs Pairs() const;

    // Equal when both list the same pairs in the same order; which places are free is not compared.
    bool operator==(const OrderedFilterMap& other) const;

private:
    using Entry = std::pair<std::string, std::string>;

    // A linear search: the map holds at most one entry per category, so four at most.
    std::optional<std::size_t> PlaceOf(std::string_view key) const;
    std::size_t TakeFreePlace();

    std::vector<std::optional<Entry>> places_;
    std::vector<std::size_t> freePlaces_;  // the most recently freed place last
    std::size_t size_ = 0;
};

}  // namespace tovrin
