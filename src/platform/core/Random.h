// SPDX-License-Identifier: MIT
#pragma once
// One seedable source of randomness; every named generator of the game is drawn from it, so a
// seed (--seed) makes a whole run reproducible.
#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace eng {

class Random {
public:
    Random() : gen_(std::make_shared<std::mt19937_64>(0x5eed)) {}
    explicit Random(uint64_t seed) : gen_(std::make_shared<std::mt19937_64>(seed)) {}
    // Whole number in [lo, hi).
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(*gen_);
    }
    // Real number in [lo, hi].
    float range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(*gen_); }
    uint64_t next() { return (*gen_)(); }

private:
    friend class RandomSource;
    explicit Random(std::shared_ptr<std::mt19937_64> gen) : gen_(std::move(gen)) {}
    std::shared_ptr<std::mt19937_64> gen_;
};

// The process-wide source. Named generators mix their name into the seed, so adding one
// generator does not shift the draws of the others. A name is one stream for the whole run:
// the next match's dice go on where the last match's stopped, instead of replaying them.
class RandomSource {
public:
    // Starts every stream afresh from this seed.
    static void seed(uint64_t s);
    static uint64_t seedValue();
    static Random make(const std::string& name);
};

}  // namespace eng
