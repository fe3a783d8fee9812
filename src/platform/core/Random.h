// SPDX-License-Identifier: MIT
#pragma once
// One seedable source of randomness; every named generator of the game is drawn from it, so a
// seed (--seed) makes a whole run reproducible.
#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace eng {

// Where a generator stands: its seed and how many numbers it has given. A saved match keeps it,
// so that the match draws on after a restart exactly as it would have.
struct RandomState {
    uint64_t seed = 0;
    uint64_t draws = 0;
    bool operator==(const RandomState&) const = default;
};

class Random {
public:
    // The engine with its seed and a count of what it gave, so its state is two numbers.
    struct Stream {
        using result_type = std::mt19937_64::result_type;
        explicit Stream(uint64_t s, uint64_t skip = 0) : engine(s), seed(s), draws(skip) { engine.discard(skip); }
        static constexpr result_type min() { return std::mt19937_64::min(); }
        static constexpr result_type max() { return std::mt19937_64::max(); }
        result_type operator()() {
            ++draws;
            return engine();
        }
        std::mt19937_64 engine;
        uint64_t seed;
        uint64_t draws;
    };
    Random() : gen_(std::make_shared<Stream>(0x5eed)) {}
    explicit Random(uint64_t seed) : gen_(std::make_shared<Stream>(seed)) {}
    // Whole number in [lo, hi).
    int range(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(*gen_);
    }
    // Real number in [lo, hi].
    float range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(*gen_); }
    uint64_t next() { return (*gen_)(); }

    RandomState state() const { return {gen_->seed, gen_->draws}; }
    // Puts the generator, and every copy of it (a named stream's other holders), where `s` says.
    void restore(const RandomState& s) { *gen_ = Stream(s.seed, s.draws); }

private:
    friend class RandomSource;
    explicit Random(std::shared_ptr<Stream> gen) : gen_(std::move(gen)) {}
    std::shared_ptr<Stream> gen_;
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
