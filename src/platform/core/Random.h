#pragma once
// One seedable source of randomness; every named generator of the game is drawn from it, so a
// seed (--seed) makes a whole run reproducible.
#include <cstdint>
#include <random>
#include <string>

namespace eng {

class Random {
public:
    Random() = default;
    explicit Random(uint64_t seed) : gen_(seed) {}
    // Whole number in [lo, hi).
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
    }
    // Real number in [lo, hi].
    float range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen_); }
    uint64_t next() { return gen_(); }

private:
    std::mt19937_64 gen_{0x5eed};
};

// The process-wide source. Named generators mix their name into the seed, so adding one
// generator does not shift the draws of the others.
class RandomSource {
public:
    static void seed(uint64_t s);
    static uint64_t seedValue();
    static Random make(const std::string& name);
};

}  // namespace eng
