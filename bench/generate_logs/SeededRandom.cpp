#include "SeededRandom.h"

namespace tovrin::corpus {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    for (auto& word : state_) word = SplitMix64(seed);
}

SeededRandom SeededRandom::ForStream(std::uint64_t seed, std::uint64_t stream) {
    // Mixing the stream number through splitmix64 keeps neighbouring streams uncorrelated.
    std::uint64_t mixer = stream ^ 0xD1B54A32D192ED03ull;
    return SeededRandom(seed ^ SplitMix64(mixer));
}

std::uint64_t SeededRandom::NextU64() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint64_t SeededRandom::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-shift; the tiny bias of skipping the rejection step does not matter for
    // test data, and the result stays deterministic.
    return static_cast<std::uint64_t>((static_cast<unsigned __int128>(NextU64()) * bound) >> 64);
}

std::int64_t SeededRandom::Between(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    return low + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(high - low) + 1));
}

double SeededRandom::Unit() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

bool SeededRandom::Chance(double probability) { return Unit() < probability; }

}  // namespace tovrin::corpus
