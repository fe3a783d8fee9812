// SPDX-License-Identifier: MIT
// The pace of a match as a player lives it: every press a pointer click at the object's drawn
// place, through the automation driver, nothing drawn. Reported per case: the player's taps on the
// dice, the tokens and the panels that stop the game (the offers' and ads' closes are not counted:
// a computers-only match has none and the others close the same ones), and the minutes from the
// first frame of the match to its game-over panel on the unscaled clock.
//
// Ludo, two persons: auto-move off and on (each person rolls and presses the token furthest along
// whenever the roll leaves a choice). Ludo, two persons and two Normal computers, at 1x, 2x and
// 4x. Snakes & Ladders, eight computer seats at 1x and 4x: played turn by turn, and with
// "Finish" pressed when it shows.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sstream>
#include <string>
#include "layouts/Scenes.h"
#include "ludo/AutoMove.h"
#include "ludo/GameManager.h"
#include "ludo/LudoComputer.h"
#include "platform/automation/Automation.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Button.h"
#include "platform/input/Pointer.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace {

using eng::Engine;
using eng::Json;

constexpr double kLimitSeconds = 4 * 3600;

class Table {
public:
    explicit Table(uint64_t seed) {
        eng::Log::toStderr = false;
        game::install();
        Engine::reset();
        char folder[] = "/tmp/ls-pace-XXXXXX";
        eng::DataFolder::set(mkdtemp(folder) ? folder : "/tmp");
        eng::RandomSource::seed(seed);
        game::loadContent();
        Engine::get().recordLimit = Engine::kRecordLimitPlayer;
        Engine::get().openSceneNow(scene::MENU_Ludo);
        send({{"cmd", "prefs"}, {"set", {{saved::npa.name, 0}}}});
    }
    ~Table() { Engine::reset(); }

    Json send(const Json& request) { return driver_.handle(request.dump()); }
    void frames(int n) { send({{"cmd", "step"}, {"frames", n}}); }
    eng::GameObject* live(const std::string& name) {
        eng::GameObject* o = Engine::get().find(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    // A click where the object is drawn; `counted` adds it to the player's taps.
    void press(const eng::GameObject& o, bool counted = true) {
        const eng::Vec2 at = eng::Pointer::screenCentre(o);
        send({{"cmd", "pointer"}, {"x", at.x}, {"y", at.y}, {"action", "click"}});
        taps += counted;
    }
    void press(const std::string& name, bool counted = true) {
        if (eng::GameObject* o = live(name)) press(*o, counted);
    }
    // What asks a person in a long match and is not the game: the offers and a full-screen ad.
    void closeOffers() {
        for (const char* close : {"OnClose", "CloseShare"})
            if (live(close)) press(close, false);
        send({{"cmd", "adclose"}});
    }
    double seconds() const { return Engine::get().clock.unscaledTime; }

    int taps = 0;

private:
    std::istringstream in_;
    std::ostringstream out_;
    eng::Automation driver_{in_, out_, {30, [] {}, nullptr}};
};

struct Result {
    int taps = 0;
    double minutes = 0;
    bool over = false;
};

// `computers`: Blue and Yellow are Normal computers (a four-colour match), else two persons.
Result ludoMatch(bool autoMove, bool computers, int speed, uint64_t seed) {
    Table t(seed);
    t.send({{"cmd", "prefs"},
            {"set",
             {{saved::LudoAutoMove.name, autoMove ? 1 : 0},
              {saved::GameSpeed.name, speed},
              {saved::LudoSeatBLUE.name, computers ? "normal" : "person"},
              {saved::LudoSeatYELLOW.name, computers ? "normal" : "person"}}}});
    t.frames(2);
    t.press(computers ? "Player_4" : "Player_2", false);
    t.frames(2);
    const double start = t.seconds();
    auto* gm = Engine::get().findObjectOfType<GameManager>();
    auto* computer = Engine::get().findObjectOfType<LudoComputer>();
    auto* forced = Engine::get().findObjectOfType<AutoMove>();
    Result r;
    while (gm && t.seconds() - start < kLimitSeconds) {
        if (gm->UIGameOver->activeSelf()) {
            r.over = true;
            break;
        }
        t.closeOffers();
        if (gm->UIWinAds->activeSelf()) {
            t.press("WinAdsContinue");
            continue;
        }
        if (computer->playsNow() || gm->playTurn == "NONE") {
            t.frames(5);
            continue;
        }
        if (gm->selectDiceNumAn == 0 && gm->DiceRollButton->accepts()) {
            t.press(gm->DiceRollButton->gameObject());
            t.frames((22 + speed - 1) / speed);  // the 0.7 s until the offer, at the match's speed
            continue;
        }
        const int c = ludo::colourOfTurn(gm->playTurn);
        int best = -1;
        for (int k = c * 4; c >= 0 && k < c * 4 + 4; ++k)
            if (gm->BTN[k]->accepts() && (best < 0 || gm->Steps[k] > gm->Steps[best])) best = k;
        if (best >= 0 && !(autoMove && forced->onlyMove() >= 0)) {
            t.press(*gm->token[best]);
            t.frames(1);
        } else {
            t.frames(2);
        }
    }
    r.taps = t.taps;
    r.minutes = (t.seconds() - start) / 60;
    return r;
}

Result snakesMatch(bool finish, int speed, uint64_t seed) {
    Table t(seed);
    t.send({{"cmd", "prefs"}, {"set", {{saved::GameSpeed.name, speed}}}});
    t.send({{"cmd", "open"}, {"scene", scene::MENU_Snake}});
    t.frames(2);
    t.press("OpenLevel_GAME_Snake", false);
    t.frames(2);
    for (int i = 0; i < 7; ++i) t.press("NextSelectPlayerCount+1", false);
    for (int seat = 0; seat < 8; ++seat) t.press("ai" + std::to_string(seat), false);
    t.press("SubmitGame", false);
    t.press("btnStart", false);
    t.frames(5);
    const double start = t.seconds();
    Result r;
    while (t.seconds() - start < kLimitSeconds) {
        if (t.live("GameOver")) {
            r.over = true;
            break;
        }
        t.closeOffers();
        if (finish && t.live("FinishMatch")) t.press("FinishMatch");
        t.frames(10);
    }
    r.taps = t.taps;
    r.minutes = (t.seconds() - start) / 60;
    return r;
}

void report(benchmark::State& state, const Result& r) {
    state.counters["taps"] = r.taps;
    state.counters["game_minutes"] = r.minutes;
    state.counters["reached_game_over"] = r.over;
}

void BM_LudoTwoPersons(benchmark::State& state) {
    const bool autoMove = state.range(0) == 1;
    state.SetLabel(autoMove ? "auto-move on" : "auto-move off");
    for (auto _ : state) report(state, ludoMatch(autoMove, false, 1, uint64_t(state.range(1))));
}
BENCHMARK(BM_LudoTwoPersons)->ArgsProduct({{0, 1}, {1, 2, 3}})->Iterations(1)->Unit(benchmark::kSecond);

void BM_LudoTwoPersonsTwoComputers(benchmark::State& state) {
    const int speed = int(state.range(0));
    state.SetLabel(std::to_string(speed) + "x");
    for (auto _ : state) report(state, ludoMatch(false, true, speed, uint64_t(state.range(1))));
}
BENCHMARK(BM_LudoTwoPersonsTwoComputers)->ArgsProduct({{1, 2, 4}, {1, 2, 3}})->Iterations(1)->Unit(benchmark::kSecond);

void BM_SnakesEightComputers(benchmark::State& state) {
    const bool finish = state.range(0) == 1;
    const int speed = int(state.range(1));
    state.SetLabel(std::string(finish ? "Finish pressed" : "turn by turn") + ", " + std::to_string(speed) + "x");
    for (auto _ : state) report(state, snakesMatch(finish, speed, uint64_t(state.range(2))));
}
BENCHMARK(BM_SnakesEightComputers)->ArgsProduct({{0, 1}, {1, 4}, {1, 2, 3}})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
