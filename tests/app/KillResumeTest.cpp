// SPDX-License-Identifier: MIT
// The kill test in small (bench/kill_resume runs it 200 times a game): the game binary, driven
// by the protocol, SIGKILLed in the middle of a Snakes & Ladders match of three computer seats
// and started again on its data folder with another seed; "Continue match" pressed by the
// pointer where the home screen draws it; the board is the one the last hand-on left, and the
// match ends as the same match played without the kill, with the same stars.
#include <gtest/gtest.h>
#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include "ChildProcess.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace {

using json = nlohmann::json;
using testing_support::ChildProcess;

constexpr int kSeats = 3;

class Game {
public:
    Game(const std::string& dir, int seed)
        : p_(ChildProcess::game(),
             {"--automation", "--render", "none", "--fps", "10", "--seed", std::to_string(seed), "--data-dir", dir}) {}

    json send(const json& command) {
        p_.send(command.dump());
        const std::string line = p_.readLine();
        json r = json::parse(line, nullptr, false);
        EXPECT_TRUE(!r.is_discarded() && r.value("ok", false)) << command << " -> " << line;
        return r;
    }
    void step(int frames) { send({{"cmd", "step"}, {"frames", frames}}); }
    json fields() { return send({{"cmd", "component"}, {"type", "GameManagerSnake"}})["fields"]; }

    // Three computer seats, set up by the setup's buttons.
    void startMatch() {
        send({{"cmd", "prefs"}, {"set", {{saved::npa.name, 0}}}});
        send({{"cmd", "open"}, {"scene", scene::GAME_Snake}});
        step(2);
        for (int i = 1; i < kSeats; ++i) send({{"cmd", "tap"}, {"name", "NextSelectPlayerCount+1"}});
        for (int i = 0; i < kSeats; ++i) send({{"cmd", "tap"}, {"name", "ai" + std::to_string(i)}});
        send({{"cmd", "tap"}, {"name", "SubmitGame"}});
        send({{"cmd", "tap"}, {"name", "btnStart"}});
        step(3);
    }

    json pieces() {
        json out = json::array();
        for (int i = 0; i < kSeats; ++i) {
            const json c =
                send({{"cmd", "inspect"}, {"name", "Players" + std::to_string(i)}})["components"]["PlayerInfo"];
            out.push_back({c["PlayerPos"], c["playerRate"]});
        }
        return out;
    }
    // The board a hand-on left (the die waits or spins), or null while pieces move.
    json board() {
        const json f = fields();
        if (f["Win"] || !(f["DiceTime"] || f["Rolling"])) return nullptr;
        return {{"pieces", pieces()}, {"turn", f["index"]}, {"rate", f["rate"]}};
    }
    bool over() { return fields()["Win"]; }
    // Played to its end and the last stars' flight: the places, each seat's luck, the seed, the stars.
    json playToTheEnd() {
        for (int i = 0; i < 20000 && !over(); ++i) step(10);
        step(50);
        json end = {{"pieces", pieces()}, {"stars", send({{"cmd", "prefs"}})["prefs"][saved::star.name]["value"]}};
        for (const char* name : {"diceReveal", "diceLuck1", "diceLuck2", "diceLuck3"})
            end[name] = send({{"cmd", "inspect"}, {"name", name}})["text"];
        return end;
    }
    void quit() {
        p_.send(json{{"cmd", "quit"}}.dump());
        p_.readLine();
        EXPECT_EQ(p_.wait(), 0) << p_.errors();
    }
    void kill() {
        p_.signal(SIGKILL);
        EXPECT_EQ(p_.wait(), 128 + SIGKILL);
    }

private:
    ChildProcess p_;
};

TEST(KillResume, AMatchKilledMidwayEndsAsIfNeverInterrupted) {
    json uninterrupted;
    {
        Game g(testing_support::freshFolder(), 5);
        g.startMatch();
        uninterrupted = g.playToTheEnd();
        g.quit();
    }
    ASSERT_GT(uninterrupted["stars"].get<int>(), 0);

    const std::string dir = testing_support::freshFolder();
    json last;
    {
        Game g(dir, 5);
        g.startMatch();
        // Looks every half second, quicker than any hand-on follows the last.
        for (int i = 0; i < 120; ++i) {
            g.step(5);
            if (json b = g.board(); !b.is_null()) last = b;
        }
        ASSERT_FALSE(g.over());
        g.kill();
    }
    ASSERT_FALSE(last.is_null());

    Game g(dir, 77);
    g.send({{"cmd", "open"}, {"scene", scene::HOME}});
    g.step(3);
    // Where the home screen draws "Continue match": (0, -258) on its 540 × 864 canvas.
    g.send({{"cmd", "pointer"}, {"x", 270}, {"y", 690}, {"action", "click"}});
    g.step(2);
    ASSERT_EQ(g.send({{"cmd", "scene"}})["scene"], scene::GAME_Snake);
    EXPECT_EQ(g.board(), last) << "the board after the last hand-on";
    EXPECT_EQ(g.playToTheEnd(), uninterrupted);
    g.quit();
}

}  // namespace
