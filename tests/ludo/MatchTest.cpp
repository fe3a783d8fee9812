// SPDX-License-Identifier: MIT
// Whole matches, played to their end with rigged dice: through the screen's buttons for every
// player count, and once through the automation protocol from the setup menu.
#include <sstream>
#include "LudoTest.h"
#include "ludo/Families.h"
#include "platform/automation/Automation.h"
#include "platform/core/Json.h"
#include "platform/render/UI.h"
#include "settings/SceneNames.h"

namespace ludo_test {
namespace {

// Plays complete matches by two routes and checks how each one ends: the turn reads "NONE", the
// game-over panel is up and the logged events add up. The parameterised test reads GameManager
// directly. The protocol test plays and looks only through JSON requests, so it has to step and
// advance the game itself. Both use the same rigging idea: a roll is chosen from the current
// colour's steps before the dice is pressed, and the token is picked among those offered.
class LudoMatch : public LudoTest, public ::testing::WithParamInterface<int> {};

// Two whole matches in one run, the second from the game-over panel's retry, every press a
// click where a player would press. The game-over panel names the winner and the order.
TEST_P(LudoMatch, PlaysTwoMatchesToTheGameOverPanel) {
    const int players = GetParam();
    openMatch(players);
    for (int match = 1; match <= 2; ++match) {
        SCOPED_TRACE(match);
        const int turns = playByPointer();
        ASSERT_TRUE(gm().UIGameOver->activeSelf()) << "no end after " << turns << " turns";
        EXPECT_EQ(gm().playTurn, "NONE");
        int done = 0;
        for (int c : ludo::turnOrder(players)) {
            const bool finished = gm().totAtHome[c] == 4;
            done += finished;
            EXPECT_EQ(gm().Win[c]->activeSelf(), finished);
        }
        // Play stops when a single colour is left, so that colour never gets four tokens home: a
        // four-player match ends with three finished.
        EXPECT_EQ(done, players - 1);
        const auto& order = gm().finishOrder();
        // An ASSERT, because order[0] and the rows below index into this list.
        ASSERT_EQ(int(order.size()), players - 1);
        auto shown = [&](const std::string& path) { return obj("Canvas/UIGameOver/" + path).get<eng::UIText>()->text; };
        EXPECT_EQ(shown("Winner"), std::string(ludo::kColourName[order[0]]) + " wins!");
        // Three names are enough, since at most 4 - 1 colours finish.
        const char* const places[] = {"1st", "2nd", "3rd"};
        for (int i = 0; i < players; ++i) {
            const std::string row = "Standings/Place" + std::to_string(i + 1) + "/";
            // With three players the rows read 1st, 2nd, Last. The last row's name is not compared
            // because finishOrder() holds finishers only.
            EXPECT_EQ(shown(row + "Place"), i < players - 1 ? places[i] : "Last") << i;
            if (i < players - 1) {
                EXPECT_EQ(shown(row + "Name"), ludo::kColourName[order[size_t(i)]]) << i;
            }
        }
        auto ev = matchEvents();
        // The win panel is for a colour that finishes while others play on, so the finisher who
        // ends the match gets none. The log runs on across both matches: four players give 2 after
        // the first and 4 after the second.
        EXPECT_EQ(std::count(ev.begin(), ev.end(), "_WinAds"), match * (players - 2));
        EXPECT_EQ(std::count(ev.begin(), ev.end(), "_GameOver"), match);
        if (match == 1) {
            click("GameOver_Retry");
            step();
            ASSERT_EQ(gm().playTurn, players == 3 ? "YELLOW" : "RED") << "a fresh match";
        }
    }
    EXPECT_TRUE(logged("Cool !!"));
}

INSTANTIATE_TEST_SUITE_P(Counts, LudoMatch, ::testing::Values(2, 3, 4));

TEST_F(LudoTest, ATwoPlayerMatchThroughTheAutomationProtocol) {
    std::istringstream in;
    std::ostringstream out;
    eng::Automation driver{in, out, {30, [] {}, nullptr}};
    // A reply without an "ok" field counts as a failure, and the message shows both the request
    // and the answer.
    auto send = [&](const eng::Json& request) {
        eng::Json reply = driver.handle(request.dump());
        EXPECT_TRUE(reply.value("ok", false)) << request.dump() << " -> " << reply.dump();
        return reply;
    };
    auto activeObject = [&](const char* name) { return send({{"cmd", "inspect"}, {"name", name}})["active"] == true; };

    // Zeroed so that the 2 read back at the end can only come from the menu press.
    MainMenu::howManyPlayers = 0;
    open(scene::MENU_Ludo);
    send({{"cmd", "step"}});
    EXPECT_EQ(send({{"cmd", "tap"}, {"name", "Player_2"}})["scene"], scene::GAME_Ludo);
    send({{"cmd", "step"}});
    bool over = false;
    // The limit turns a stuck match into a failed assertion below instead of an endless loop.
    // Passes that only close a panel or step a frame use it up too.
    for (int turn = 0; turn < 3000 && !over; ++turn) {
        // The rate and share offers stop a long match until the player closes them.
        bool closed = false;
        for (const char* close : {"OnClose", "CloseShare"})
            if (!closed && send({{"cmd", "inspect"}, {"name", close}})["activeInHierarchy"] == true) {
                send({{"cmd", "tap"}, {"name", close}});
                closed = true;
            }
        // One panel is closed per pass, and the next pass looks at everything afresh.
        if (closed) continue;
        if (activeObject("UIWinAds")) {
            send({{"cmd", "tap"}, {"name", "WinAdsContinue"}});
            continue;
        }
        eng::Json dice = send({{"cmd", "inspect"}, {"name", "DiceRollButton"}});
        eng::Json f = send({{"cmd", "component"}, {"type", "GameManager"}})["fields"];
        if (!dice["components"]["Button"]["interactable"].get<bool>() || f["playTurn"] == "NONE") {
            // A turn of "NONE" is not enough to stop, because the panel opens later than the turn
            // ends. Until it is active the loop keeps stepping.
            over = activeObject("UIGameOver");
            send({{"cmd", "step"}});
            continue;
        }
        const int c = ludo::colourOfTurn(f["playTurn"].get<std::string>());
        ASSERT_TRUE(ludo::inPlay(c, 2));
        std::array<int, 4> steps;
        for (int i = 0; i < 4; ++i) steps[i] = f[ludo::tokenName(tok(c, i)) + "_Steps"];
        // The roll must be queued before the tap that uses it.
        send({{"cmd", "rig"}, {"game", "ludo"}, {"rolls", {chooseRoll(steps)}}});
        send({{"cmd", "tap"}, {"name", "DiceRollButton"}});
        send({{"cmd", "advance"}, {"seconds", 0.75}});
        std::array<bool, 4> offered;
        // A token's border marks it as offered, so the choice rests on what the screen shows.
        for (int i = 0; i < 4; ++i) offered[i] = activeObject((ludo::tokenName(tok(c, i)) + "_Border").c_str());
        // A negative result means no token can move; nothing is tapped and the next pass reads
        // whose turn it is.
        if (int i = chooseToken(steps, offered); i >= 0) {
            send({{"cmd", "tap"}, {"name", ludo::tokenName(tok(c, i))}});
            send({{"cmd", "advance"}, {"seconds", 1.6}});
        }
    }
    ASSERT_TRUE(over);
    eng::Json f = send({{"cmd", "component"}, {"type", "GameManager"}})["fields"];
    EXPECT_EQ(f["playTurn"], "NONE");
    std::vector<std::string> names;
    // Kept in a named variable because the loop below walks a part of it, which must outlive the
    // range expression.
    const eng::Json sentEvents = send({{"cmd", "events"}});
    for (auto& e : sentEvents["events"]) names.push_back(e["name"]);
    EXPECT_EQ(std::count(names.begin(), names.end(), "MENU_Ludo_Player2"), 1);
    // Two players leave 2 - 2 = 0 win panels. These names carry the scene's prefix, which
    // matchEvents() leaves off.
    EXPECT_EQ(std::count(names.begin(), names.end(), "GAME_Ludo_WinAds"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "GAME_Ludo_GameOver"), 1);
    const bool redWon = std::count(names.begin(), names.end(), "GAME_Ludo_P2Won_Red") == 1;
    const bool greenWon = std::count(names.begin(), names.end(), "GAME_Ludo_P2Won_Green") == 1;
    // Exactly one winner event may appear once; neither or both would make the two flags equal.
    EXPECT_NE(redWon, greenWon);
    EXPECT_EQ(send({{"cmd", "statics"}, {"type", "MainMenu"}})["fields"]["howManyPlayers"], 2);
    EXPECT_EQ(send({{"cmd", "statics"}, {"type", "RedI_CODE"}})["fields"]["RedI_Col"].get<std::string>().empty(),
              false);
}

}  // namespace
}  // namespace ludo_test
