#include "Random.h"
#include <functional>

namespace eng {

namespace {
uint64_t g_seed = 20261222;
}

void RandomSource::seed(uint64_t s) { g_seed = s; }
uint64_t RandomSource::seedValue() { return g_seed; }

Random RandomSource::make(const std::string& name) {
    // splitmix64 of the seed and the name's hash: independent, reproducible streams.
    uint64_t z = g_seed ^ (std::hash<std::string>{}(name) * 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return Random(z ^ (z >> 31));
}

}  // namespace eng
