#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/tree/Category.h"

namespace tovrin {

// The map behind the window's active filters and selected slices: key -> value, at most one value
// per key, keys compared with ==. Entries are listed in the order of the places they hold, which the
// filter status line shows: a new key takes the place most recently freed by a removal that is still
// free, otherwise a new place after all others; a new value for a present key keeps its place;
// clearing frees every place and starts again from the first. So a filter set after another was
// removed is listed where the removed one was. The window's maps are keyed by Category; the order of
// places is the same for any key type.
template <typename Key>
class BasicOrderedFilterMap {
public:
    using Pair = std::pair<Key, std::string>;

    // Stores value under key: in its place when the key is present, otherwise in the place freed
    // last (or a new last place).
    void Set(const Key& key, std::string_view value)
    {
        if (const std::optional<std::size_t> place = PlaceOf(key)) {
            places_[*place]->second.assign(value);
            return;
        }
        places_[TakeFreePlace()].emplace(key, std::string(value));
        ++size_;
    }

    // Frees the key's place; false when the key was not there.
    bool Remove(const Key& key)
    {
        const std::optional<std::size_t> place = PlaceOf(key);
        if (!place)
            return false;
        places_[*place].reset();
        freePlaces_.push_back(*place);
        --size_;
        return true;
    }

    // Forgets every entry and every place.
    void Clear()
    {
        places_.clear();
        freePlaces_.clear();
        size_ = 0;
    }

    // The key's value, or nullptr. Valid until the map is next changed.
    const std::string* Find(const Key& key) const
    {
        const std::optional<std::size_t> place = PlaceOf(key);
        return place ? &places_[*place]->second : nullptr;
    }

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    // The (key, value) pairs in the order of their places.
    std::vector<Pair> Pairs() const
    {
        std::vector<Pair> pairs;
        pairs.reserve(size_);
        for (const std::optional<Pair>& place : places_) {
            if (place)
                pairs.push_back(*place);
        }
        return pairs;
    }

    // Equal when both list the same pairs in the same order; which places are free is not compared.
    bool operator==(const BasicOrderedFilterMap& other) const
    {
        return size_ == other.size_ && Pairs() == other.Pairs();
    }

private:
    // A linear search: the window's maps hold at most one entry per category, so four at most.
    std::optional<std::size_t> PlaceOf(const Key& key) const
    {
        for (std::size_t i = 0; i < places_.size(); ++i) {
            if (places_[i] && places_[i]->first == key)
                return i;
        }
        return std::nullopt;
    }

    std::size_t TakeFreePlace()
    {
        if (freePlaces_.empty()) {
            places_.emplace_back();
            return places_.size() - 1;
        }
        const std::size_t place = freePlaces_.back();
        freePlaces_.pop_back();
        return place;
    }

    std::vector<std::optional<Pair>> places_;
    std::vector<std::size_t> freePlaces_;  // the most recently freed place last
    std::size_t size_ = 0;
};

// The window's active filters and selected slices: category -> value. Its pairs are FilterPairs.
using OrderedFilterMap = BasicOrderedFilterMap<Category>;

}  // namespace tovrin
