/*
 * Keeps key-value pairs in numbered places, and a removal's place is reused before any new place
 * is added, so the listing order follows the places rather than when each pair was set. Lookups
 * scan the places in turn, and size_ counts the occupied ones.
 */
#include "analysis/filters/OrderedFilterMap.h"

namespace tovrin {

void OrderedFilterMap::Set(std::string_view key, std::string_view value)
{
    // A present key keeps its place; only its value changes, and size_ stays the same.
    if (const std::optional<std::size_t> place = PlaceOf(key)) {
        places_[*place]->second.assign(value);
        return;
    }
    places_[TakeFreePlace()].emplace(std::string(key), std::string(value));
    ++size_;
}

bool OrderedFilterMap::Remove(std::string_view key)
{
    const std::optional<std::size_t> place = PlaceOf(key);
    if (!place)
        return false;
    places_[*place].reset();
    // Freed last, so it is reused first. Example: with A, B, C, removing B and then setting D
    // lists A, D, C.
    freePlaces_.push_back(*place);
    --size_;
    return true;
}

void OrderedFilterMap::Clear()
{
    // The free list is dropped with the places, so the next Set starts again at place 0.
    places_.clear();
    freePlaces_.clear();
    size_ = 0;
}

const std::string* OrderedFilterMap::Find(std::string_view key) const
{
    const std::optional<std::size_t> place = PlaceOf(key);
    return place ? &places_[*place]->second : nullptr;
}

FilterPairs OrderedFilterMap::Pairs() const
{
    FilterPairs pairs;
    pairs.reserve(size_);
    for (const std::optional<Entry>& place : places_) {
        if (place)
            pairs.push_back(*place);
    }
    return pairs;
}

bool OrderedFilterMap::operator==(const OrderedFilterMap& other) const
{
    // Sizes are compared first, so both pair lists are built only when the sizes match.
    return size_ == other.size_ && Pairs() == other.Pairs();
}

std::optional<std::size_t> OrderedFilterMap::PlaceOf(std::string_view key) const
{
    for (std::size_t i = 0; i < places_.size(); ++i) {
        if (places_[i] && places_[i]->first == key)
            return i;
    }
    return std::nullopt;
}

std::size_t OrderedFilterMap::TakeFreePlace()
{
    // With no free place, a new place is appended after all the others.
    if (freePlaces_.empty()) {
        places_.emplace_back();
        return places_.size() - 1;
    }
    const std::size_t place = freePlaces_.back();
    freePlaces_.pop_back();
    return place;
}

}  // namespace tovrin
