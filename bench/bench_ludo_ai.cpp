// SPDX-License-Identifier: MIT
// The time a Ludo computer colour takes to choose its move, at each level: whole matches (the
// measured level in the first seat, Normal in the others), every choice timed. The counters
// give the median and the worst choice over all the matches run; the iteration time is a
// whole match. Then the frames of the match screen with four Hard computers: the choice is
// worked out on a worker during the computer's pause, so no frame waits for it. Also the
// simulator's pace.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>
#include "layouts/Scenes.h"
#include "ludo/GameManager.h"
#include "ludo/LudoBoard.h"
#include "ludo/MainMenu.h"
#include "ludo/SeatSettings.h"
#include "ludo/Simulator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Pointer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "settings/SceneNames.h"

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
    ->ArgsProduct({{int(Level::Easy), int(Level::Normal), int(Level::Hard), int(Level::OnePly), int(Level::Averaging)},
                   {2, 4}})
    ->Unit(benchmark::kMillisecond);

// The match screen with four Hard computers, headless, nothing drawn, paced as a window is: a
// frame every 1/30 s of real time, so the worker thinks while the main thread waits for the next
// frame, as it does in play. Each frame's own time is measured, by the clock and by the main
// thread's CPU time (which a busy machine's scheduling does not inflate). The offers a person
// would close are closed between frames.
void BM_HardComputerFrames(benchmark::State& state) {
    using namespace eng;
    using Clock = std::chrono::steady_clock;
    constexpr float kFrame = 1.f / 30;
    const auto cpu = [] {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
    };
    Log::toStderr = false;
    char folder[] = "/tmp/ls-bench-ludo-ai-XXXXXX";
    DataFolder::set(mkdtemp(folder));
    std::vector<double> wall, own;
    int choices = 0;
    for (auto _ : state) {
        Engine::reset();
        RandomSource::seed(1);
        game::install();
        game::loadContent();
        for (int c = 0; c < ludo::kColours; ++c) ludo::setSeatLevel(c, Level::Hard);
        MainMenu::howManyPlayers = 4;
        Engine::get().openSceneNow(scene::GAME_Ludo);
        GameManager* gm = Engine::get().findObjectOfType<GameManager>();
        auto next = Clock::now();
        for (int f = 0; f < int(state.range(0)) && !gm->UIGameOver->activeSelf(); ++f) {
            for (const char* close : {"__ad__/Close", "OnClose", "CloseShare"})
                if (GameObject* o = Engine::get().find(close); o && o->activeInHierarchy()) {
                    const Vec2 at = Pointer::screenCentre(*o);
                    Engine::get().input.queuePointer(true, at);
                    Engine::get().frame(kFrame);
                    Engine::get().input.queuePointer(false, at);
                }
            next += std::chrono::microseconds(33333);
            std::this_thread::sleep_until(next);
            const int rolled = gm->selectDiceNumAn;
            const auto t0 = Clock::now();
            const double c0 = cpu();
            Engine::get().frame(kFrame);
            own.push_back(cpu() - c0);
            wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            choices += rolled && !gm->selectDiceNumAn;
        }
    }
    Engine::reset();
    std::sort(wall.begin(), wall.end());
    std::sort(own.begin(), own.end());
    state.counters["frames"] = double(wall.size());
    state.counters["turns"] = choices;
    state.counters["p50_us"] = wall[wall.size() / 2];
    state.counters["p99_us"] = wall[wall.size() * 99 / 100];
    state.counters["worst_us"] = wall.back();
    state.counters["cpu_p99_us"] = own[own.size() * 99 / 100];
    state.counters["cpu_worst_us"] = own.back();
}
// 45 s of play: some twenty Hard choices.
BENCHMARK(BM_HardComputerFrames)->Arg(1350)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Matches a second of the simulator, four players of one level, on one core.
void BM_SimulateMatch(benchmark::State& state) {
    const ludo::Board board = ludo_board::rulesBoard();
    const std::vector<Level> levels(4, Level(state.range(0)));
    uint64_t seed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ludo::simulate(board, levels, 1, ++seed, false, 1).wins);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulateMatch)
    ->ArgName("level")
    ->Arg(int(Level::Easy))
    ->Arg(int(Level::Normal))
    ->Arg(int(Level::Hard))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
