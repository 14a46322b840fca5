// The one pseudo-random generator of a game: uniform numbers in [0, 1) for the shuffle and
// the computer opponent. Where its seeds come from is handed in, so a test replays a game
// from one seed while the program reseeds from the clock at every shuffle.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

class Random {
public:
    using SeedSource = std::function<uint64_t()>;

    explicit Random(SeedSource seedSource);

    // A seed source for the program: the system clock mixed with a counter.
    static SeedSource clockSeeds();
    // A seed source for tests: a fixed sequence that follows from one seed.
    static SeedSource fixedSeeds(uint64_t seed);

    // Takes the next seed from the source (the shuffle does this before every deal).
    void reseed();
    // A uniform number in [0, 1).
    double next();
    // A uniform index in [0, n): floor(n * next()).
    int nextIndex(int n);

private:
    SeedSource m_seedSource;
    std::mt19937_64 m_engine;
};
