// SPDX-License-Identifier: MIT
// Eight computer seats set up and played to the game-over panel through the automation
// protocol, the way an outside QA script drives the game.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include "platform/automation/Automation.h"
#include "platform/core/Json.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "support/GameTest.h"

namespace {

// Requests pass to the driver as JSON text in the test's own thread, and replies come back as
// values that can be checked at once. The streams are declared ahead of driver_ because members
// are built in that order and the driver's constructor takes both of them.
class SnakesProtocol : public testing_support::GameTest {
protected:
    std::istringstream in_;
    std::ostringstream out_;
    eng::Automation driver_{in_, out_, {30, [] {}, nullptr}};

    // A reply with no "ok" counts as a failure. The failure is not fatal, so the caller still gets
    // the reply; requests that may fail in the normal course go straight to driver_.handle
    // instead.
    eng::Json send(const eng::Json& request) {
        eng::Json reply = driver_.handle(request.dump());
        EXPECT_TRUE(reply.value("ok", false)) << request.dump() << " -> " << reply.dump();
        return reply;
    }
    void tapNamed(const std::string& name) { send({{"cmd", "tap"}, {"name", name}}); }
};

TEST_F(SnakesProtocol, EightComputerSeatsPlayFromTheMenuToTheGameOverPanel) {
    open(scene::MENU_Snake);
    send({{"cmd", "step"}});
    tapNamed("OpenLevel_GAME_Snake");
    EXPECT_EQ(send({{"cmd", "scene"}})["scene"], scene::GAME_Snake);
    // Each press adds one seat to the single seat the setup opens with, so seven presses make
    // eight.
    for (int i = 0; i < 7; ++i) tapNamed("NextSelectPlayerCount+1");
    for (int seat = 0; seat < 8; ++seat) tapNamed("ai" + std::to_string(seat));
    tapNamed("SubmitGame");
    tapNamed("btnStart");

    // The rate and share offers stop the match until the player closes them.
    eng::Json done = eng::Json::object();
    // At most 120 waits of 30 seconds each, an hour of play. A wait that runs out is no failure
    // here, as an offer may be holding the match: the panel is closed and the next round waits
    // again.
    for (int wait = 0; wait < 120 && !done.value("ok", false); ++wait) {
        done = driver_.handle(eng::Json{{"cmd", "until"}, {"seconds", 30}, {"active", {{"name", "GameOver"}}}}.dump());
        for (const char* close : {"OnClose", "CloseShare"})
            if (driver_.handle(eng::Json{{"cmd", "inspect"}, {"name", close}}.dump())["activeInHierarchy"] == true)
                tapNamed(close);
    }
    ASSERT_TRUE(done.value("ok", false));
    EXPECT_EQ(done["scene"], scene::GAME_Snake);

    std::vector<std::string> names;
    const eng::Json sent = send({{"cmd", "events"}});  // named: a loop over a temporary's member dangles
    for (auto& e : sent["events"]) names.push_back(e["name"]);
    auto count = [&](const std::string& n) { return std::count(names.begin(), names.end(), n); };
    // Exactly one, so an event sent twice fails as surely as one never sent.
    EXPECT_EQ(count("GAME_Snake_GameStartSnake_1"), 1);
    EXPECT_EQ(count("GAME_Snake_GameOverSnake_1"), 1);
    EXPECT_EQ(count("GAME_Snake_GameOver"), 1);
    eng::Json prefs = send({{"cmd", "prefs"}})["prefs"];
    EXPECT_GT(prefs[saved::star.name]["value"].get<int>(), 0);
    EXPECT_EQ(prefs[saved::SelectedBoard.name]["value"], 0);
}

}  // namespace
