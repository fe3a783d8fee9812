// SPDX-License-Identifier: MIT
// Frames of the real match screens, headless with nothing drawn, and the cost of the overlap
// check as the number of touch areas grows. Targets: a Ludo 4-player frame within 5 µs; a
// Snakes & Ladders 8-seat frame within 5 µs at the 99th percentile and 1 ms at worst;
// overlap cost growing about linearly.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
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
#include "settings/SceneNames.h"
#include "snakes/PlayerInfo.h"

namespace {

using namespace eng;
constexpr float kFrame = 1.f / 30;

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
BENCHMARK(BM_LudoFourPlayerFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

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
BENCHMARK(BM_SnakesEightSeatFrame)->Unit(benchmark::kMicrosecond)->Iterations(18000);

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
BENCHMARK(BM_OverlapGrowth)->Arg(25)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

// Keeps the medians and prints every row with its target.
class Summary : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")) continue;
            const std::string name = r.benchmark_name().substr(0, r.benchmark_name().find("_median"));
            us_[name] = r.GetAdjustedRealTime();
            for (auto& [k, c] : r.counters) counters_[name + "." + k] = c.value;
        }
    }
    void print() const {
        auto at = [&](const std::map<std::string, double>& m, const std::string& k) {
            for (auto& [n, v] : m)
                if (n.rfind(k, 0) == 0) return v;
            return std::nan("");
        };
        std::printf("\n%-62s %12s %16s %s\n", "case (medians)", "now", "target", "met");
        const double ludo = at(us_, "BM_LudoFourPlayerFrame");
        std::printf("%-62s %9.2f us %16s %s\n", "Ludo 4-player frame, headless, no drawing", ludo, "<= 5 us",
                    ludo <= 5 ? "yes" : "no");
        const double p99 = at(counters_, "BM_SnakesEightSeatFrame/iterations:18000.p99_us"),
                     worst = at(counters_, "BM_SnakesEightSeatFrame/iterations:18000.worst_us"),
                     p50 = at(counters_, "BM_SnakesEightSeatFrame/iterations:18000.p50_us");
        std::printf("%-62s %6.2f/%5.2f us %16s %s\n", "Snakes & Ladders 8-seat frame, no drawing: median/p99", p50, p99,
                    "p99 <= 5 us", p99 <= 5 ? "yes" : "no");
        std::printf("%-62s %9.0f us %16s %s\n", "  the same, worst frame", worst, "<= 1000 us",
                    worst <= 1000 ? "yes" : "no");
        const double a25 = at(us_, "BM_OverlapGrowth/25"), a100 = at(us_, "BM_OverlapGrowth/100"),
                     a400 = at(us_, "BM_OverlapGrowth/400"), a1600 = at(us_, "BM_OverlapGrowth/1600");
        std::printf("%-62s %.1f, %.1f, %.1f, %.1f us\n", "overlap frame, 25, 100, 400, 1600 areas all moving", a25,
                    a100, a400, a1600);
        // Four times the areas: about 4x is linear, 16x quadratic.
        const double growth = a1600 / a400;
        std::printf("%-62s %11.1fx %16s %s\n", "  growth from 400 to 1600 areas", growth, "near 4x, not 16x",
                    growth < 6 ? "yes" : "no");
    }

private:
    std::map<std::string, double> us_, counters_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
