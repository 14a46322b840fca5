#include "Random.h"

#include <chrono>

Random::Random(SeedSource seedSource)
    : m_seedSource(std::move(seedSource)) {
    reseed();
}

Random::SeedSource Random::clockSeeds() {
    return [counter = uint64_t{0}]() mutable {
        const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
        // Two shuffles within one clock tick must still differ.
        return static_cast<uint64_t>(ticks) ^ (++counter * 0x9E3779B97F4A7C15ull);
    };
}

Random::SeedSource Random::fixedSeeds(uint64_t seed) {
    return [state = seed]() mutable {
        // splitmix64: each reseed gets a well-spread seed from the one given.
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
}

void Random::reseed() {
    m_engine.seed(m_seedSource());
}

double Random::next() {
    // 53 random bits make every double in [0, 1) on the grid of 2^-53 equally likely.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

int Random::nextIndex(int n) {
    return static_cast<int>(n * next());
}
