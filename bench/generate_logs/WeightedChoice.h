#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "SeededRandom.h"

namespace tovrin::corpus {

// A table of values with relative weights, for the skewed spreads of a real fleet
// (a few manufacturers dominate, a long tail of rare ones).
template <typename T>
class WeightedChoice {
public:
    WeightedChoice() = default;
    WeightedChoice(std::initializer_list<std::pair<double, T>> entries) {
        for (const auto& [weight, value] : entries) Add(weight, value);
    }

    void Add(double weight, T value) {
        total_ += weight;
        cumulative_.push_back(total_);
        values_.push_back(std::move(value));
    }

    const T& Pick(SeededRandom& random) const {
        const double target = random.Unit() * total_;
        std::size_t low = 0;
        std::size_t high = cumulative_.size() - 1;
        while (low < high) {
            const std::size_t middle = (low + high) / 2;
            if (cumulative_[middle] > target) high = middle;
            else low = middle + 1;
        }
        return values_[low];
    }

    bool Empty() const { return values_.empty(); }

private:
    std::vector<double> cumulative_;
    std::vector<T> values_;
    double total_ = 0;
};

}  // namespace tovrin::corpus
