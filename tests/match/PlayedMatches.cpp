// SPDX-License-Identifier: MIT
#include "PlayedMatches.h"
#include <algorithm>
#include "ludo/GameManager.h"
#include "ludo/LudoComputer.h"
#include "ludo/SeatSettings.h"
#include "platform/input/Button.h"
#include "platform/input/Focus.h"
#include "platform/tween/Tween.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace match_test {

using eng::GameObject;

// A match that was left has an empty order, so nobody won it. Otherwise the first finisher's seat
// is looked up in seats and its index read in levels, so the two lists must stay parallel: with
// seats {0, 2} and order {2, 0}, levels[1] decides.
bool Played::personWon() const {
    if (order.empty()) return false;
    const auto at = std::find(seats.begin(), seats.end(), order.front());
    return at != seats.end() && levels[size_t(at - seats.begin())] == "person";
}

void PlayedMatches::SetUp() {
    SnakeMatchTest::SetUp();
    saved::npa.set(0);  // a player who has answered the consent prompt
}

// Lookup of a name before `::` skips functions, so `ludo::` still means the namespace inside this
// class while `ludo()` is this accessor.
GameManager& PlayedMatches::ludo() { return comp<GameManager>(); }

// The condition closes an offer as a side effect and then reports "not yet", so the button is
// pressed only once a poll finds no offer over it. On a timeout nothing is clicked and the caller
// gets false.
bool PlayedMatches::continueByPointer() {
    const bool up = runUntil(
        [&] {
            GameObject* c = find("continueButton");
            return !closeOffers() && c && c->activeInHierarchy();
        },
        10);
    if (up) click("continueButton");
    return up;
}

// Two loaders are passed, one before home and one before the menu, and the menu's button is found
// by the scene's own name. A failed ASSERT returns from here only, so a caller has to check
// HasFatalFailure() itself.
void PlayedMatches::toMenu(const std::string& menu) {
    ASSERT_TRUE(continueByPointer()) << "the loader in front of home";
    ASSERT_TRUE(runUntil([&] { return scene() == scene::HOME; }, 2));
    step();
    click(menu);
    ASSERT_TRUE(continueByPointer()) << "the loader in front of " << menu;
    ASSERT_TRUE(runUntil([&] { return !closeOffers() && scene() == menu; }, 30));
    step();
}

// Closes at most one thing per call and returns true when it did, so callers ask again until it
// returns false before they trust the board.
bool PlayedMatches::closeLudoPanel() {
    if (closeOffers()) return true;
    if (!ludo().UIWinAds->activeSelf()) return false;
    click("WinAdsContinue");
    return true;
}

// The colour to play is a person's: a click on the dice, then, when the roll offers tokens, a
// click on one of them where it is drawn.
void PlayedMatches::personTurn() {
    GameManager& g = ludo();
    const int c = ludo::colourOfTurn(g.playTurn);
    // Taken before the roll: a press on a token must raise this count by exactly one, which tells
    // a press that moved the token from one that an offer took.
    const size_t before = g.ledger().record().turns.size();
    click("DiceRollButton");
    auto offered = [&] {
        std::vector<int> tokens;
        // Tokens are numbered in blocks by colour: with four to a colour, colour 2 looks at 8 to
        // 11. A token counts as offered only when its border shows and its button can be pressed.
        for (int k = c * ludo::kTokensPerColour; k < (c + 1) * ludo::kTokensPerColour; ++k)
            if (g.Border[k]->activeSelf() && g.BTN[k]->interactable) tokens.push_back(k);
        return tokens;
    };
    // Either outcome ends the wait: tokens are offered, or the dice can be pressed again because
    // the turn has passed. A poll that closed a panel does not count.
    runUntil([&] { return !closeLudoPanel() && (g.DiceRollButton->interactable || !offered().empty()); }, 5);
    const std::vector<int> tokens = offered();
    if (tokens.empty()) return;  // no token could use the roll: the turn went on
    // The generator has a fixed seed, so the same run of offers gets the same picks; a draw of 7
    // among three tokens takes index 1.
    const int k = tokens[choices() % tokens.size()];
    click(g.token[k]);
    // An offer that opened over the board in that very frame took the press: closed, pressed again.
    while (g.ledger().record().turns.size() == before && closeLudoPanel()) click(g.token[k]);
    const auto& turns = g.ledger().record().turns;
    ASSERT_EQ(turns.size(), before + 1) << "the press on " << g.token[k]->name << " moved nothing";
    EXPECT_EQ(turns.back().choice, k) << "the press moves the token pressed";
    // The turn is recorded at the press, while the token may still be sliding; the next action
    // waits until it stands still.
    runUntil([&] { return !eng::Tween::running(*g.token[k]); }, 5);
}

// Checks here are EXPECT, since a failing ASSERT returns without a value and cannot be used in a
// function that returns one.
Played PlayedMatches::playLudo(const LudoPlan& plan) {
    Played p;
    p.game = "ludo";
    // After "PLAY AGAIN" the next match is already open and this block is skipped, so that plan
    // must name the same seats as the one before it.
    if (scene() == scene::MENU_Ludo) {
        for (int c = 0; c < ludo::kColours; ++c) {
            const std::string word = ludo::kTurn[c];
            // The toggle flips the seat, so it is clicked only when person or computer differs
            // from the plan. The level presses are bounded by kSeatLevels, and the EXPECT after
            // them reports a level that was never reached.
            if (ludo::seatLevel(c).has_value() != plan.computer[c].has_value()) click("ToggleComputer" + word);
            for (int i = 0; i < ludo::kSeatLevels && plan.computer[c] && ludo::seatLevel(c) != plan.computer[c]; ++i)
                click("NextLevel" + word);
            EXPECT_EQ(ludo::seatLevel(c), plan.computer[c]) << word;
        }
        click("Player_" + std::to_string(plan.players));
        EXPECT_TRUE(runUntil([&] { return scene() == scene::GAME_Ludo; }, 2));
        step();
    }
    GameManager& g = ludo();
    const LudoComputer& computer = comp<LudoComputer>();
    p.number = g.ledger().record().number;
    for (int c : ludo::turnOrder(plan.players)) {
        p.seats.push_back(c);
        p.levels.push_back(plan.computer[c] ? ludo::levelName(*plan.computer[c]) : "person");
    }
    bool backed = false;
    // Each pass does one thing: closes a panel, presses back, leaves, plays a person's turn or
    // steps a frame. The bound ends a match that hangs, and the check after the loop then fails.
    for (int frames = 0; frames < 100000 && !g.UIGameOver->activeSelf(); ++frames) {
        if (closeLudoPanel()) continue;
        const size_t turns = g.ledger().record().turns.size();
        // The test is >= with a flag, not ==, because the count may have passed backAt by the time
        // a pass gets here; the flag keeps it to one press.
        if (plan.backAt && !backed && turns >= size_t(plan.backAt)) {
            pressBack();  // on the match it offers the share promo once; the match goes on
            backed = true;
            continue;
        }
        // A person's turn needs all four conditions; otherwise the match is only stepped. Leaving
        // hangs on this too, so leaveAt 25 leaves at the first person's turn with 25 or more turns
        // recorded.
        const bool personWaits = g.DiceRollButton->interactable && !computer.playsNow() &&
                                 ludo::colourOfTurn(g.playTurn) >= 0 &&
                                 eng::Focus::candidate(g.DiceRollButton->gameObject());
        if (personWaits && plan.leaveAt && turns >= size_t(plan.leaveAt)) {
            click("Pause");
            advance(1.5f);  // the panel, then its interstitial
            while (closeOffers()) {}
            EXPECT_TRUE(g.UIPause->activeSelf());
            click("Pause_Home");
            EXPECT_TRUE(runUntil([&] { return scene() == scene::Splash_HOME; }, 1));
            p.left = true;
            return p;
        }
        if (personWaits)
            personTurn();
        else
            step();
    }
    EXPECT_TRUE(g.UIGameOver->activeSelf()) << "match " << p.number << " did not end";
    // Read while the end panel is up, before Retry or Home replaces the match. A match that was
    // left returned earlier with order still empty.
    p.order = g.finishOrder();
    advance(1.5f);
    while (closeOffers()) {}
    if (plan.again) {
        click("GameOver_Retry");
        // Calls ludo() afresh instead of using g, and knows the new match by its changed number.
        EXPECT_TRUE(runUntil([&] { return ludo().ledger().record().number != p.number; }, 2));
        step();
    } else {
        click("GameOver_Home");
        EXPECT_TRUE(runUntil([&] { return scene() == scene::Splash_HOME; }, 1));
    }
    return p;
}

Played PlayedMatches::playSnakes(int seats, std::vector<bool> ai) {
    Played p;
    p.game = "snakes";
    click("OpenLevel_" + std::string(scene::GAME_Snake));
    EXPECT_TRUE(runUntil([&] { return scene() == scene::GAME_Snake; }, 2));
    setUpByPointer(seats, ai);
    // Fits the list to the seats so that ai[s] stays in range: three seats with {false, true} make
    // the third a person.
    ai.resize(size_t(seats), false);
    for (int s = 0; s < seats; ++s) {
        p.seats.push_back(s);
        p.levels.push_back(ai[size_t(s)] ? "computer" : "person");
    }
    EXPECT_TRUE(playToTheEnd()) << "the match did not end";
    p.number = gm().ledger().record().number;
    const snakes::MatchState m = gm().matchState();
    p.order = p.seats;
    // place is indexed by seat, so sorting the seats by it gives the finishing order: places {3,
    // 1, 2} give {1, 2, 0}.
    std::sort(p.order.begin(), p.order.end(), [&](int a, int b) { return m.place[size_t(a)] < m.place[size_t(b)]; });
    advance(1.5f);
    while (closeOffers()) {}
    // The end card's home button (the pause card has one too, hidden).
    GameObject* home = nullptr;
    engine().forEachObject([&](GameObject& o) {
        if (!home && o.name == scene::Splash_HOME && o.activeInHierarchy()) home = &o;
    });
    click(home);
    EXPECT_TRUE(runUntil([&] { return scene() == scene::Splash_HOME; }, 1));
    return p;
}

}  // namespace match_test
