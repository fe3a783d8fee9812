// SPDX-License-Identifier: MIT
// A long session in one process: 300 all-computer Ludo and 300 all-computer Snakes & Ladders
// matches, taking turns, each set up through the menus and played to the game-over panel with the
// automation driver, nothing drawn. Reported: the heap in use and the resident size after match
// 20 and every 100 matches, and the heap's growth per match after match 20. Target: the resident
// size within 2 MiB of its value after match 20 to the end.
//
// Two sessions: "driven" reads the log, sounds, events and platform requests after every match,
// as a QA script does; "player" never reads them and keeps the small window of a player's run.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include "layouts/Scenes.h"
#include "platform/automation/Automation.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace {

using eng::Engine;
using eng::Json;

double heapMB() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

double residentMB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class Session {
public:
    explicit Session(bool driven) : driven_(driven) {
        eng::Log::toStderr = false;
        game::install();
        Engine::reset();  // the store in memory: the soak is about the rest
        char folder[] = "/tmp/ls-soak-XXXXXX";
        eng::DataFolder::set(mkdtemp(folder) ? folder : "/tmp");
        eng::RandomSource::seed(7);
        game::loadContent();
        if (!driven) Engine::get().recordLimit = Engine::kRecordLimitPlayer;
        Engine::get().openSceneNow(scene::MENU_Snake);
        // The consent prompt was answered once; every Ludo seat is a computer.
        send({{"cmd", "prefs"},
              {"set",
               {{saved::npa.name, 0},
                {saved::LudoSeatRED.name, "hard"},
                {saved::LudoSeatBLUE.name, "normal"},
                {saved::LudoSeatGREEN.name, "easy"},
                {saved::LudoSeatYELLOW.name, "normal"}}}});
    }
    ~Session() { Engine::reset(); }

    // Eight computer seats from the menu to the game-over panel.
    bool playSnakes() {
        send({{"cmd", "open"}, {"scene", scene::MENU_Snake}});
        send({{"cmd", "step"}, {"frames", 2}});
        tap("OpenLevel_GAME_Snake");
        for (int i = 0; i < 7; ++i) tap("NextSelectPlayerCount+1");
        for (int seat = 0; seat < 8; ++seat) tap("ai" + std::to_string(seat));
        tap("SubmitGame");
        tap("btnStart");
        return playToThe("GameOver", 120);
    }
    // Four computer colours from the menu to the game-over panel.
    bool playLudo() {
        send({{"cmd", "open"}, {"scene", scene::MENU_Ludo}});
        send({{"cmd", "step"}, {"frames", 2}});
        tap("Player_4");
        return playToThe("UIGameOver", 400);
    }

private:
    // Nobody at the table but the one watching, who closes what asks a person: the rate and
    // share offers (they stop the clock) and a full-screen ad.
    bool playToThe(const char* gameOver, int waits) {
        bool over = false;
        for (int wait = 0; wait < waits && !over; ++wait) {
            over = send({{"cmd", "until"}, {"seconds", 30}, {"active", {{"name", gameOver}}}})["ok"] == true;
            if (!over) {
                for (const char* close : {"OnClose", "CloseShare"})
                    if (active(close)) tap(close);
                send({{"cmd", "adclose"}});
            }
        }
        if (driven_)
            for (const char* read : {"events", "log", "sounds", "outbox"}) send({{"cmd", read}});
        return over;
    }

    Json send(const Json& request) { return driver_.handle(request.dump()); }
    void tap(const std::string& name) { send({{"cmd", "tap"}, {"name", name}}); }
    bool active(const std::string& name) {
        const Json r = send({{"cmd", "inspect"}, {"name", name}});
        return r["ok"] == true && r["activeInHierarchy"] == true;
    }

    bool driven_;
    std::istringstream in_;
    std::ostringstream out_;
    eng::Automation driver_{in_, out_, {30, [] {}, nullptr}};
};

void BM_SixHundredComputerMatches(benchmark::State& state) {
    const bool driven = state.range(0) == 1;
    state.SetLabel(driven ? "driven" : "player");
    constexpr int kMatches = 600, kSettled = 20;
    for (auto _ : state) {
        Session session(driven);
        double heapSettled = 0, rssSettled = 0, rssFurthest = 0;
        int ludo = 0, snakes = 0;
        for (int match = 1; match <= kMatches; ++match) {
            if (match % 2)
                ludo += session.playLudo();
            else
                snakes += session.playSnakes();
            if (match == kSettled) {
                heapSettled = heapMB();
                rssSettled = residentMB();
            }
            if (match % 100 == 0 || match == kSettled) {
                state.counters["rss_MB_after_" + std::to_string(match)] = residentMB();
                state.counters["heap_MB_after_" + std::to_string(match)] = heapMB();
            }
            if (match > kSettled) rssFurthest = std::max(rssFurthest, std::abs(residentMB() - rssSettled));
        }
        state.counters["rss_MB_furthest_from_match_20"] = rssFurthest;
        state.counters["heap_KB_per_match"] = (heapMB() - heapSettled) * 1024.0 / (kMatches - kSettled);
        state.counters["ludo_finished"] = ludo;
        state.counters["snakes_finished"] = snakes;
    }
}
BENCHMARK(BM_SixHundredComputerMatches)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
