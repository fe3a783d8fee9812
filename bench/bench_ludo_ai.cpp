// SPDX-License-Identifier: MIT
// The time a Ludo computer colour takes to choose its move, at each level: whole matches (the
// measured level in the first seat, Normal in the others), every choice timed. The counters
// give the median and the worst choice over all the matches run; the iteration time is a
// whole match. Also the simulator's pace with Easy and Normal only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include "ludo/LudoBoard.h"
#include "ludo/Simulator.h"

namespace {

using ludo::Level;

void BM_ChooseMove(benchmark::State& state) {
    const Level level = Level(state.range(0));
    const int players = int(state.range(1));
    const ludo::Board board = ludo_board::rulesBoard();
    eng::Random dice(11), choice(12);
    std::vector<double> micros;
    for (auto _ : state) {
        ludo::MatchState m = ludo::MatchState::start(players);
        const int me = m.turn;
        while (!m.over() && m.firstFinished < 0) {
            const int roll = dice.range(1, 7);
            const unsigned offered = ludo::offers(board, m, roll);
            if (!offered) {
                ludo::pass(m);
                continue;
            }
            const auto t0 = std::chrono::steady_clock::now();
            const int k = ludo::chooseMove(m.turn == me ? level : Level::Normal, board, m, roll, offered, choice);
            if (m.turn == me)
                micros.push_back(
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            ludo::play(board, m, k, roll);
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
    state.counters["choices"] = double(micros.size());
}
BENCHMARK(BM_ChooseMove)
    ->ArgNames({"level", "players"})
    ->ArgsProduct({{int(Level::Easy), int(Level::Normal), int(Level::Hard)}, {2, 4}})
    ->Unit(benchmark::kMillisecond);

// Matches a second of the simulator, four Normal players or four Easy ones.
void BM_SimulateMatch(benchmark::State& state) {
    const ludo::Board board = ludo_board::rulesBoard();
    const std::vector<Level> levels(4, Level(state.range(0)));
    uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ludo::simulate(board, levels, 1, ++seed).wins);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulateMatch)
    ->ArgName("level")
    ->Arg(int(Level::Easy))
    ->Arg(int(Level::Normal))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
