// SPDX-License-Identifier: MIT
#include "Random.h"
#include <functional>
#include <unordered_map>

namespace eng {

namespace {
uint64_t g_seed = 20261222;

// One entry per generator name the game uses: a handful, for the whole run.
std::unordered_map<std::string, std::shared_ptr<Random::Stream>>& streams() {
    static std::unordered_map<std::string, std::shared_ptr<Random::Stream>> s;
    return s;
}
}  // namespace

void RandomSource::seed(uint64_t s) {
    g_seed = s;
    streams().clear();
}

uint64_t RandomSource::seedValue() { return g_seed; }

Random RandomSource::make(const std::string& name) {
    auto& stream = streams()[name];
    if (!stream) {
        // splitmix64 of the seed and the name's hash: independent, reproducible streams.
        uint64_t z = g_seed ^ (std::hash<std::string>{}(name)*0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        stream = std::make_shared<Random::Stream>(z ^ (z >> 31));
    }
    return Random(stream);
}

}  // namespace eng
