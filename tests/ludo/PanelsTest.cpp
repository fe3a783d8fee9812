// SPDX-License-Identifier: MIT
// The pause, game-over and win panels' buttons, and the Ludo setup menu.
#include <ostream>
#include "LudoTest.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace ludo_test {
namespace {

// Opens the match's panels and the setup menu, presses their buttons and checks what each press
// leaves behind: the visible panel or scene, the clock's time scale, the stored PopStatus, the
// click sound and the last event. Panels open half a second after they are asked for, so a test
// has to advance the clock before it can use a panel's buttons, and some tests act inside that gap
// on purpose. Several set the time scale to 0 before a press, so that a value of 1 afterwards must
// come from the button.
TEST_F(LudoTest, PauseOpensItsPanelHalfASecondLaterAndResumeCloses) {
    openMatch(4);
    tap("Pause");
    EXPECT_EQ(eng::Prefs::GetString(saved::PopStatus.name), "PopON");
    EXPECT_TRUE(sent("_Pause"));
    advance(0.4f);
    EXPECT_FALSE(gm().UIPause->activeSelf());
    advance(0.1f);
    EXPECT_TRUE(gm().UIPause->activeSelf());
    // The pause stops nothing: the game clock runs on.
    EXPECT_EQ(engine().clock.timeScale, 1);

    engine().clock.timeScale = 0;  // as an app-open ad leaves it
    eng::SoundLog::clear();
    tap("Pause_Resume");
    EXPECT_EQ(plays(audio::clip::kClick), 1);
    EXPECT_EQ(engine().clock.timeScale, 1);
    EXPECT_FALSE(gm().UIPause->activeSelf());
    EXPECT_EQ(eng::Prefs::GetString(saved::PopStatus.name), "PopOFF");
    EXPECT_EQ(matchEvents().back(), "_Pause_ToResume");
}

// A second press before the panel shows, or a pause over a panel about to open, is ignored.
TEST_F(LudoTest, OnePauseAtATime) {
    openMatch(4);
    tap("Pause");
    // No time has passed since the first press, so this one falls inside the half-second wait.
    tap("Pause");
    advance(1.0f);
    auto pauses = [&] {
        auto e = matchEvents();
        // Only the exact name counts, so "_Pause_ToResume" does not add to the total.
        return std::count(e.begin(), e.end(), "_Pause");
    };
    EXPECT_EQ(pauses(), 1);
    tap("Pause_Resume");
    gm().call("GameOver");
    // The game-over panel has been asked for but is not up yet; the pause must already be refused.
    tap("Pause");
    EXPECT_EQ(pauses(), 1);
}

// One leaving button and the state its press must lead to. The event is the part after the match's
// scene name.
struct LeaveRow {
    const char* button;
    bool gameOver;  // the button is on the game-over panel (else the pause panel)
    const char* scene;
    const char* event;
    const char* popAfter;  // the match leaves "PopON"; the home loader writes "PopOFF" as it opens
};

// GoogleTest finds this overload by the parameter's type and uses it to name the failing row
// readably.
void PrintTo(const LeaveRow& r, std::ostream* os) { *os << r.button << " opens " << r.scene; }

class LudoLeave : public LudoTest, public ::testing::WithParamInterface<LeaveRow> {};

TEST_P(LudoLeave, LeavingButtonsOpenTheirScreenAtTheEndOfTheFrame) {
    const LeaveRow& r = GetParam();
    openMatch(4);
    gm().call(r.gameOver ? "GameOver" : "Pause");
    // Longer than the half-second delay, so the panel is up before its button is pressed.
    advance(0.6f);
    engine().clock.timeScale = 0;
    eng::SoundLog::clear();
    tap(r.button);
    // Checked with no further step: the new scene must be in place when the tap returns.
    EXPECT_EQ(scene(), r.scene);
    EXPECT_EQ(plays(audio::clip::kClick), 1);
    EXPECT_EQ(engine().clock.timeScale, 1);
    // Logged after the request, still under the match's name; the match itself leaves "PopON".
    EXPECT_EQ(events().back(), std::string(scene::GAME_Ludo) + r.event);
    EXPECT_EQ(eng::Prefs::GetString(saved::PopStatus.name), r.popAfter);
}

// Retry opens the scene it leaves, so for that row the scene name alone cannot show a reload; the
// event does, and the next test checks the fresh state.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LudoLeave,
    ::testing::Values(LeaveRow{"Pause_Home", false, scene::Splash_HOME, "_Pause_ToHome", "PopOFF"},
                      LeaveRow{"GameOver_Home", true, scene::Splash_HOME, "_GameOver_ToHome", "PopOFF"},
                      LeaveRow{"GameOver_Retry", true, scene::GAME_Ludo, "_GameOver_ToRetry", "PopON"}));

TEST_F(LudoTest, ARetryKeepsThePlayerCountAndStartsFresh) {
    openMatch(3);
    // These lines make the old match differ from a new one in each value checked below, so nothing
    // can pass by being left over. The turn is set to Red because a three-player match starts with
    // Yellow.
    place(tok(Red, 0), 20);
    gm().totAtHome[Blue] = 4;
    gm().WinAd1 = false;
    gm().playTurn = "RED";
    gm().call("GameOver");
    advance(0.6f);
    tap("GameOver_Retry");
    step();
    // Fetched after the reload, so it refers to the new match's manager.
    GameManager& g = gm();
    EXPECT_EQ(MainMenu::howManyPlayers, 3);
    EXPECT_EQ(g.playTurn, "YELLOW");
    EXPECT_TRUE(g.WinAd1 && g.WinAd2);
    EXPECT_EQ(g.totAtHome[Blue], 0);
    EXPECT_EQ(g.Steps[tok(Red, 0)], 0);
    EXPECT_EQ(g.token[tok(Red, 0)]->position(), g.Pos[tok(Red, 0)]);
    EXPECT_EQ(col(tok(Red, 0)), "none");
    // Green has no seat in a three-player match.
    EXPECT_FALSE(g.token[tok(Green, 0)]->activeSelf());
    EXPECT_FALSE(g.UIGameOver->activeSelf());
    EXPECT_EQ(matchEvents().back(), "_GameStartLudo_2");
}

TEST_F(LudoTest, ContinueClosesTheWinPanelAndPlayGoesOn) {
    openMatch(4);
    gm().playTurn = "BLUE";
    gm().call("WinAds");
    EXPECT_EQ(matchEvents().back(), "_WinAds");
    advance(0.5f);
    ASSERT_TRUE(gm().UIWinAds->activeSelf());
    engine().clock.timeScale = 0;
    tap("WinAdsContinue");
    EXPECT_FALSE(gm().UIWinAds->activeSelf());
    EXPECT_EQ(engine().clock.timeScale, 1);
    // The photo's icon goes after the event, before the flag.
    const auto ev = matchEvents();
    // Guards the ev.end() - 2 below, which needs two events.
    ASSERT_GE(ev.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(ev.end() - 2, ev.end()),
              (std::vector<std::string>{"_WinAds_Continue", "_Shot_Hide"}));
    EXPECT_EQ(eng::Prefs::GetString(saved::PopStatus.name), "PopOFF");
    // Blue's tokens are all in the yard and only a six brings one out, so a 3 leaves no move and
    // the turn passes straight to Green.
    roll(3);
    EXPECT_EQ(gm().playTurn, "GREEN");
}

TEST_F(LudoTest, LeavingCancelsThePanelsStillToOpen) {
    openMatch(4);
    gm().call("WinAds");
    gm().call("GameOver");
    // Both openings are pending at once, as no time has passed since the calls.
    EXPECT_TRUE(gm().isInvoking("winAdsIn") && gm().isInvoking("gameOverIn"));
    engine().loadScene(scene::Splash_HOME);
    step();
    // With the manager gone, neither pending call has anything left to open.
    EXPECT_EQ(engine().findObjectOfType<GameManager>(true), nullptr);
}

struct SeatRow {
    const char* button;
    int players;
    const char* event;
    const char* first;
};

void PrintTo(const SeatRow& r, std::ostream* os) { *os << r.button << " starts " << r.players << " players"; }

class LudoMenu : public LudoTest, public ::testing::WithParamInterface<SeatRow> {};

TEST_P(LudoMenu, EachCountButtonStartsItsMatch) {
    const SeatRow& r = GetParam();
    // No button stands for 0, so the count checked below must have been written by this press.
    MainMenu::howManyPlayers = 0;
    open(scene::MENU_Ludo);
    step();
    eng::SoundLog::clear();
    tap(r.button);
    EXPECT_EQ(plays(audio::clip::kClick), 1);
    EXPECT_EQ(scene(), scene::GAME_Ludo);
    EXPECT_EQ(MainMenu::howManyPlayers, r.players);
    EXPECT_EQ(events().back(), std::string(scene::MENU_Ludo) + r.event);
    // The scene has already changed, but the match needs a frame to start before its turn can be
    // read.
    step();
    EXPECT_EQ(gm().playTurn, r.first);
    EXPECT_EQ(gm().token[tok(Green, 0)]->activeSelf(), r.players != 3);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LudoMenu,
                         ::testing::Values(SeatRow{"Player_2", 2, "_Player2", "RED"},
                                           SeatRow{"Player_3", 3, "_Player3", "YELLOW"},
                                           SeatRow{"Player_4", 4, "_Player4", "RED"}));

TEST_F(LudoTest, TheMenuWritesTheCountOnEveryPressAndGoesHome) {
    // A count left from an earlier match; the press must overwrite it, not keep it.
    MainMenu::howManyPlayers = 3;
    open(scene::MENU_Ludo);
    step();
    tap("Player_2");
    EXPECT_EQ(MainMenu::howManyPlayers, 2);
    // The press above left the menu for the match, so it is opened again to reach Home.
    open(scene::MENU_Ludo);
    step();
    tap("Home");
    EXPECT_EQ(scene(), scene::Splash_HOME);
    EXPECT_EQ(events().back(), "MENU_Ludo_Home");
}

}  // namespace
}  // namespace ludo_test
