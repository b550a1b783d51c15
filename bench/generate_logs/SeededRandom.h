#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace tovrin::corpus {

// A small pseudo-random generator whose output is fixed by its algorithm alone (xoshiro256**,
// seeded through splitmix64).
// The corpus must be byte-identical for a given seed on every standard library, so nothing here
// uses the <random> distributions, whose output is implementation-defined.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed);

    // An independent generator for one numbered stream (one log, the catalogue, ...), so that logs
    // can be generated in any order or in parallel and still come out the same.
    static SeededRandom ForStream(std::uint64_t seed, std::uint64_t stream);

    std::uint64_t NextU64();
    // Uniform in [0, bound); 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound);
    // Uniform in [low, high], both ends included.
    std::int64_t Between(std::int64_t low, std::int64_t high);
    // Uniform in [0, 1).
    double Unit();
    bool Chance(double probability);

    // One element of an array or vector, each equally likely.
    template <typename Container>
    const auto& Pick(const Container& items) { return items[Below(std::size(items))]; }

private:
    std::uint64_t state_[4];
};

}  // namespace tovrin::corpus
