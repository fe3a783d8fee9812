// SPDX-License-Identifier: MIT
// A long session in one process: 600 all-computer Snakes & Ladders matches, each set up through
// the menus and played to the game-over panel with the automation driver, nothing drawn. Reported:
// the heap in use and the resident size after the first 10 matches and after the last, and the
// growth per match in between. Target: flat after the first few (well under 1 KB a match).
//
// Two sessions: "driven" reads the log, sounds, events and platform requests after every match,
// as a QA script does; "player" never reads them and keeps the small window of a player's run.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>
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
        send({{"cmd", "prefs"}, {"set", {{saved::npa.name, 0}}}});  // the consent prompt was answered once
    }
    ~Session() { Engine::reset(); }

    // Eight computer seats from the menu to the game-over panel.
    bool playOneMatch() {
        send({{"cmd", "open"}, {"scene", scene::MENU_Snake}});
        send({{"cmd", "step"}, {"frames", 2}});
        tap("OpenLevel_GAME_Snake");
        for (int i = 0; i < 7; ++i) tap("NextSelectPlayerCount+1");
        for (int seat = 0; seat < 8; ++seat) tap("ai" + std::to_string(seat));
        tap("SubmitGame");
        tap("btnStart");
        // Nobody at the table but the one watching, who closes what asks a person: the rate and
        // share offers (they stop the clock) and a full-screen ad.
        bool over = false;
        for (int waits = 0; waits < 120 && !over; ++waits) {
            over = send({{"cmd", "until"}, {"seconds", 30}, {"active", {{"name", "GameOver"}}}})["ok"] == true;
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

private:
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
    for (auto _ : state) {
        Session session(driven);
        double heapEarly = 0, rssEarly = 0;
        int finished = 0;
        for (int match = 1; match <= 600; ++match) {
            finished += session.playOneMatch();
            if (match == 10) {
                heapEarly = heapMB();
                rssEarly = residentMB();
            }
        }
        state.counters["heap_MB_after_10"] = heapEarly;
        state.counters["heap_MB_after_600"] = heapMB();
        state.counters["rss_MB_after_10"] = rssEarly;
        state.counters["rss_MB_after_600"] = residentMB();
        state.counters["heap_KB_per_match"] = (heapMB() - heapEarly) * 1024.0 / 590.0;
        state.counters["matches_finished"] = finished;
    }
}
BENCHMARK(BM_SixHundredComputerMatches)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
