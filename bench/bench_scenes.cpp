// SPDX-License-Identifier: MIT
// Frames of the real match screens, headless with nothing drawn, and the cost of the overlap
// check as the number of touch areas grows. Targets: a Ludo 4-player frame within 2.5 µs, with
// people pressing and with four Hard computer colours; a Snakes & Ladders 8-seat frame within
// 5 µs at the 99th percentile and 1 ms at worst; overlap cost growing about linearly.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "Spreads.h"
#include "ads/AdInfo.h"
#include "layouts/Scenes.h"
#include "ludo/GameManager.h"
#include "ludo/MainMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Button.h"
#include "platform/input/Pointer.h"
#include "platform/input/TouchArea.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "snakes/PlayerInfo.h"

namespace {

using namespace eng;
constexpr float kFrame = 1.f / 30;

using bench::spread;

void freshGame() {
    Log::toStderr = false;
    game::install();
    Engine::reset();
    static const std::string dataDir = [] {
        char tmpl[] = "/tmp/ls-bench-scenes-XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    DataFolder::set(dataDir);
    RandomSource::seed(1);
    game::loadContent();
}

// The object by name, switched off or not.
GameObject* named(const std::string& name) {
    GameObject* found = nullptr;
    Engine::get().forEachObject([&](GameObject& o) {
        if (!found && o.name == name && !o.destroyed()) found = &o;
    });
    return found;
}

// A finger on the object's drawn centre for one frame, then off it the next.
void press(GameObject& o) {
    Vec2 at = Pointer::screenCentre(o);
    Engine::get().input.queuePointer(true, at);
    Engine::get().frame(kFrame);
    Engine::get().input.queuePointer(false, at);
}

// Keeps a Ludo match going: the dice when it waits, else the first highlighted token; a new
// match when one ends.
void playLudo(GameManager*& gm) {
    if (!gm || gm->UIGameOver->activeSelf()) {
        MainMenu::howManyPlayers = 4;
        Engine::get().openSceneNow(scene::GAME_Ludo);
        gm = Engine::get().findObjectOfType<GameManager>();
        Engine::get().frame(kFrame);
        return;
    }
    if (gm->UIWinAds->activeSelf()) return press(*named("WinAdsContinue"));
    if (gm->DiceRollButton->interactable && gm->playTurn != "NONE") return press(gm->DiceRollButton->gameObject());
    for (int k = 0; k < 16; ++k)
        if (gm->Border[size_t(k)]->activeSelf() && gm->BTN[size_t(k)]->interactable)
            return press(*gm->token[size_t(k)]);
}

// Frames of seeded four-player matches; every tenth frame the player presses what is offered.
void BM_LudoFourPlayerFrame(benchmark::State& state) {
    freshGame();
    GameManager* gm = nullptr;
    long n = 0;
    for (auto _ : state) {
        if (n++ % 10 == 0) {
            state.PauseTiming();
            playLudo(gm);
            state.ResumeTiming();
        }
        Engine::get().frame(kFrame);
    }
    Engine::reset();
}
BENCHMARK(BM_LudoFourPlayerFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Apply(spread);

// Frames of four Hard computer colours playing by themselves, match after match: the mean
// frame, with every move choice in it, and the median one.
void BM_LudoHardComputersFrame(benchmark::State& state) {
    freshGame();
    for (const auto* seat : {&saved::LudoSeatRED, &saved::LudoSeatBLUE, &saved::LudoSeatGREEN, &saved::LudoSeatYELLOW})
        seat->set("hard");
    GameManager* gm = nullptr;
    std::vector<double> us;
    us.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        if (!gm || gm->UIGameOver->activeSelf()) {
            state.PauseTiming();
            MainMenu::howManyPlayers = 4;
            Engine::get().openSceneNow(scene::GAME_Ludo);
            gm = Engine::get().findObjectOfType<GameManager>();
            state.ResumeTiming();
        }
        auto t0 = std::chrono::steady_clock::now();
        Engine::get().frame(kFrame);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    Engine::reset();
}
BENCHMARK(BM_LudoHardComputersFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000)->Apply(spread);

// Eight computer seats play match after match; the frames' own times give the percentiles.
void BM_SnakesEightSeatFrame(benchmark::State& state) {
    freshGame();
    auto start = [] {
        Engine& e = Engine::get();
        e.openSceneNow(scene::GAME_Snake);
        for (int i = 0; i < 8; ++i) {
            GameObject& p = *named("Players" + std::to_string(i));
            p.get<PlayerInfo>()->isAi = true;
        }
        if (GameObject* setup = named("mainManager")) setup->setActive(false);
        AdInfo::SetStringTo("PopOFF");
        named("gameManager")->setActive(true);
        e.frame(kFrame);
    };
    start();
    std::vector<double> us;
    us.reserve(size_t(state.max_iterations));
    long frames = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        Engine::get().frame(kFrame);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        if (++frames % 6000 == 0) {  // a match takes a few thousand frames: start the next
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
    }
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["worst_us"] = us.back();
    Engine::reset();
}
BENCHMARK(BM_SnakesEightSeatFrame)->Unit(benchmark::kMicrosecond)->Iterations(18000)->Apply(spread);

// N boxes and circles drifting over a field a little larger than they cover, every one moving
// every frame: the broad phase's worst case.
void BM_OverlapGrowth(benchmark::State& state) {
    Log::toStderr = false;
    Engine::reset();
    const int n = int(state.range(0));
    std::vector<GameObject*> objects;
    const float side = 2.f * std::sqrt(float(n));
    for (int i = 0; i < n; ++i) {
        GameObject& o = Engine::get().create("a" + std::to_string(i));
        o.localPosition = {side * float((i * 37) % 101) / 101, side * float((i * 61) % 97) / 97, 0};
        auto& t = o.add<TouchArea>();
        t.shape = i % 2 ? TouchArea::Shape::Circle : TouchArea::Shape::Box;
        t.size = {0.8f, 0.8f};
        t.radius = 0.4f;
        t.detectOverlaps = true;
        objects.push_back(&o);
    }
    long f = 0;
    for (auto _ : state) {
        ++f;
        for (size_t i = 0; i < objects.size(); ++i) objects[i]->localPosition.x += (i + f) % 2 ? 0.01f : -0.01f;
        Engine::get().frame(kFrame);
    }
    state.SetComplexityN(n);
    Engine::reset();
}
BENCHMARK(BM_OverlapGrowth)->Arg(25)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond)->Apply(spread);

// Every row with its target, from the minimum, median and maximum of the repetitions; a case
// not run says so.
void printSummary(const bench::Spreads& seen) {
    std::printf("\n%-58s %30s %18s %s\n", "case", "min / median / max", "target", "met");
    auto row = [](const char* what, bench::Spread v, const char* target, double limit) {
        char cell[64] = "not run";
        if (v.measured()) std::snprintf(cell, sizeof cell, "%.2f / %.2f / %.2f us", v.min, v.median, v.max);
        const char* met = !v.measured() ? "-" : limit <= 0 ? "" : v.median <= limit ? "yes" : "no";
        std::printf("%-58s %30s %18s %s\n", what, cell, target, met);
    };
    // Whole frames by the main thread's CPU time: on a loaded machine the real time counts the
    // other programs' turns too. The percentiles are real times of single frames.
    const char* cpu = bench::Spreads::kCpu;
    row("Ludo 4-player frame, headless, no drawing (CPU)", seen.of("BM_LudoFourPlayerFrame", cpu), "<= 2.5 us", 2.5);
    row("Ludo, four Hard computers: mean frame (CPU)", seen.of("BM_LudoHardComputersFrame", cpu), "<= 2.5 us", 2.5);
    row("  the same, median frame", seen.of("BM_LudoHardComputersFrame", "p50_us"), "-", 0);
    row("Snakes & Ladders 8-seat frame, no drawing: median", seen.of("BM_SnakesEightSeatFrame", "p50_us"), "-", 0);
    row("  the same, p99", seen.of("BM_SnakesEightSeatFrame", "p99_us"), "<= 5 us", 5);
    row("  the same, worst frame", seen.of("BM_SnakesEightSeatFrame", "worst_us"), "<= 1000 us", 1000);
    for (const char* n : {"25", "100", "400", "1600"})
        row((std::string("overlap frame, ") + n + " areas all moving (CPU)").c_str(),
            seen.of(std::string("BM_OverlapGrowth/") + n, cpu), "-", 0);
    // Four times the areas: about 4x is linear, 16x quadratic.
    const bench::Spread a400 = seen.of("BM_OverlapGrowth/400", cpu), a1600 = seen.of("BM_OverlapGrowth/1600", cpu);
    if (a400.measured() && a1600.measured()) {
        const double growth = a1600.median / a400.median;
        std::printf("%-58s %29.1fx %18s %s\n", "  growth from 400 to 1600 areas (medians)", growth, "near 4x, not 16x",
                    growth < 6 ? "yes" : "no");
    } else
        std::printf("%-58s %30s %18s %s\n", "  growth from 400 to 1600 areas (medians)", "not run", "near 4x", "-");
}

}  // namespace

int main(int argc, char** argv) { return bench::runAndSummarise(argc, argv, printSummary); }
