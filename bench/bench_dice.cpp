// SPDX-License-Identifier: MIT
// Are the dice fair? One million rolls of each game's die, drawn as the game draws them: the
// Ludo screen's run stream, the Snakes & Ladders screen's (ten faces shown a roll, the last one
// kept), and the simulator's match streams (a thousand matches of a thousand rolls). For each:
// a chi-square test of the six faces (5 degrees of freedom) and a serial test of consecutive
// pairs (the rolls taken two by two, 36 cells, 35 degrees of freedom), with their p-values.
// A fair die gives p-values spread evenly over 0 to 1: one in twenty under 0.05, one in a
// thousand under 0.001. So the table gives seed 1's figures and, over seeds 1 to 20, the
// smallest p-value of each test and how many fell under 0.05.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include "ludo/Simulator.h"
#include "platform/core/Random.h"

namespace {

constexpr int kRolls = 1'000'000;
constexpr uint64_t kSeeds = 20;

// The upper regularised gamma function Q(a, x): a series below a + 1, Lentz's continued
// fraction above it.
double upperGamma(double a, double x) {
    if (x <= 0) return 1;
    const double front = std::exp(-x + a * std::log(x) - std::lgamma(a));
    if (x < a + 1) {
        double term = 1 / a, sum = term;
        for (int n = 1; n < 1000 && std::abs(term) > std::abs(sum) * 1e-15; ++n) sum += term *= x / (a + n);
        return 1 - sum * front;
    }
    const double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int n = 1; n < 1000; ++n) {
        const double an = -n * (n - a);
        b += 2;
        d = an * d + b;
        d = std::abs(d) < tiny ? tiny : d;
        c = b + an / c;
        c = std::abs(c) < tiny ? tiny : c;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::abs(step - 1) < 1e-15) break;
    }
    return h * front;
}

struct ChiSquare {
    double value, p;
};

ChiSquare chiSquare(const std::vector<long>& counts, double expected) {
    double x = 0;
    for (long c : counts) x += (c - expected) * (c - expected) / expected;
    return {x, upperGamma((double(counts.size()) - 1) / 2, x / 2)};
}

struct Die {
    const char* name;
    std::function<std::vector<int>(uint64_t seed)> roll;  // kRolls faces, 1 to 6
};

std::vector<int> ludoScreen(uint64_t seed) {
    eng::RandomSource::seed(seed);
    eng::Random dice = eng::RandomSource::make("ludo");
    std::vector<int> out(kRolls);
    for (int& r : out) r = dice.range(1, 7);
    return out;
}

std::vector<int> snakesScreen(uint64_t seed) {
    eng::RandomSource::seed(seed);
    eng::Random dice = eng::RandomSource::make("snakes.dice");
    std::vector<int> out(kRolls);
    for (int& r : out)
        for (int shown = 0; shown < 10; ++shown) r = dice.range(0, 6) + 1;
    return out;
}

std::vector<int> simulatorMatches(uint64_t seed) {
    std::vector<int> out;
    out.reserve(kRolls);
    for (int match = 0; match < 1000; ++match) {
        ludo::MatchStreams streams(seed, match);
        for (int i = 0; i < kRolls / 1000; ++i) out.push_back(streams.dice.range(1, 7));
    }
    return out;
}

const Die kDice[] = {{"Ludo match screen (stream \"ludo\")", ludoScreen},
                     {"Snakes & Ladders match screen (stream \"snakes.dice\")", snakesScreen},
                     {"--simulate-ludo match streams (1,000 x 1,000)", simulatorMatches}};

struct Result {
    ChiSquare faces, pairs;
    std::array<long, 6> count;
};

Result test(const std::vector<int>& rolls) {
    std::vector<long> faces(6), pairs(36);
    for (int r : rolls) ++faces[r - 1];
    for (size_t i = 0; i + 1 < rolls.size(); i += 2) ++pairs[(rolls[i] - 1) * 6 + rolls[i + 1] - 1];
    Result out{chiSquare(faces, rolls.size() / 6.0), chiSquare(pairs, rolls.size() / 2 / 36.0), {}};
    for (int f = 0; f < 6; ++f) out.count[f] = faces[f];
    return out;
}

// The time to draw and test a million rolls; the statistics are the counters.
void BM_DiceFairness(benchmark::State& state) {
    const Die& die = kDice[state.range(0)];
    Result r{};
    for (auto _ : state) r = test(die.roll(1));
    state.SetLabel(die.name);
    state.counters["chi2_faces"] = r.faces.value;
    state.counters["p_faces"] = r.faces.p;
    state.counters["chi2_pairs"] = r.pairs.value;
    state.counters["p_pairs"] = r.pairs.p;
}
BENCHMARK(BM_DiceFairness)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The table the README quotes; the draws are fixed by the seeds, so every run prints it alike.
    std::printf("\n%-54s %-43s %15s %15s %21s\n", "die (1,000,000 rolls)", "seed 1: faces 1..6", "faces: chi2, p",
                "pairs: chi2, p", "seeds 1-20: min p, <.05");
    for (const Die& die : kDice) {
        const Result first = test(die.roll(1));
        double least[2] = {first.faces.p, first.pairs.p};
        int under[2] = {first.faces.p < 0.05, first.pairs.p < 0.05};
        for (uint64_t seed = 2; seed <= kSeeds; ++seed) {
            const Result r = test(die.roll(seed));
            least[0] = std::min(least[0], r.faces.p);
            least[1] = std::min(least[1], r.pairs.p);
            under[0] += r.faces.p < 0.05;
            under[1] += r.pairs.p < 0.05;
        }
        std::string counts;
        for (long c : first.count) counts += std::to_string(c) + " ";
        std::printf("%-54s %-43s %6.2f, %6.3f %6.2f, %6.3f  %.3f %d, %.3f %d\n", die.name, counts.c_str(),
                    first.faces.value, first.faces.p, first.pairs.value, first.pairs.p, least[0], under[0], least[1],
                    under[1]);
    }
    benchmark::Shutdown();
    return 0;
}
