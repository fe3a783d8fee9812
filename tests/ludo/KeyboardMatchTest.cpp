// SPDX-License-Identifier: MIT
// A whole match played on the keyboard alone, from the loader to the game-over panel and home.
#include "LudoTest.h"
#include "ludo/Families.h"
#include "platform/input/Focus.h"
#include "settings/SceneNames.h"

namespace ludo_test {
namespace {

using eng::Focus;
using eng::Key;

// Each pass of the loop closes a panel, runs an idle frame or plays one turn: rig the roll, press
// Space, wait for the offer, focus the chosen token, press Return. The focus is asserted before
// each press, since the keys act on whatever holds it.
TEST_F(LudoTest, AWholeMatchByKeysAloneFromTheLoaderBackHome) {
    ASSERT_TRUE(openMenuByKeys(scene::MENU_Ludo));
    ASSERT_TRUE(pressByKeys("Player_2"));
    ASSERT_TRUE(runUntil([&] { return scene() == scene::GAME_Ludo; }, 30));
    step();
    int turns = 0, digits = 0;
    // Counts passes, not only turns: closed panels and idle frames use up the 3000 too.
    for (; turns < 3000 && !gm().UIGameOver->activeSelf(); ++turns) {
        if (closePanel(true)) continue;
        // After the last finish playTurn is "NONE", and frames run until the game-over panel
        // opens.
        if (!gm().DiceRollButton->interactable || gm().playTurn == "NONE") {
            step();
            continue;
        }
        // The dice takes the focus on the player's turn: Space rolls.
        ASSERT_EQ(Focus::focused(), &gm().DiceRollButton->gameObject())
            << "turn " << turns << ": " << (Focus::focused() ? eng::pathOf(Focus::focused()) : "none") << " "
            << (Focus::focused() && Focus::focused()->activeInHierarchy()) << " offered " << [&] {
                   std::string o;
                   for (int k = 0; k < 16; ++k)
                       if (pressable(k)) o += ludo::tokenName(k) + (highlighted(k) ? "* " : " ");
                   return o;
               }();
        const int c = ludo::colourOfTurn(gm().playTurn);
        std::array<int, 4> steps;
        std::array<bool, 4> offered;
        for (int i = 0; i < 4; ++i) steps[i] = gm().Steps[tok(c, i)];
        // Rigged before Space is pressed. A leading token on step 54 gets the 3 it needs, one on
        // 40 walks 5, and with none on the board a 6 is rolled.
        eng::Rig::set("ludo", {chooseRoll(steps)});
        key(Key::Space);
        // Ends with a token offered, or with the dice ready again because the turn passed on.
        ASSERT_TRUE(runUntil(
            [&] {
                if (closePanel(true)) return false;
                if (gm().DiceRollButton->interactable) return true;
                for (int i = 0; i < 4; ++i)
                    if (highlighted(tok(c, i))) return true;
                return false;
            },
            5));
        for (int i = 0; i < 4; ++i) offered[i] = highlighted(tok(c, i));
        const int i = chooseToken(steps, offered);
        // Nothing was offered, so there is no token to move.
        if (i < 0) continue;
        GameObject* t = gm().token[tok(c, i)];
        // One of the offered tokens holds the focus; the token's digit chooses another.
        ASSERT_TRUE(Focus::focused() && Focus::focused()->get<eng::Button>() &&
                    Focus::focused()->get<eng::Button>()->interactable);
        if (Focus::focused() != t) {
            // Numerals count from 0, so token 2 is chosen with Digit3.
            key(Key(int(Key::Digit1) + i));
            ++digits;
        }
        ASSERT_EQ(Focus::focused(), t);
        key(Key::Return);
        // Panels that open during the walk are closed on the way.
        ASSERT_TRUE(runUntil([&] { return !closePanel(true) && !eng::Tween::running(*t); }, 5));
        step();
    }
    ASSERT_TRUE(gm().UIGameOver->activeSelf()) << "no end after " << turns << " turns";
    // Makes sure that choosing by digit was really exercised.
    EXPECT_GT(digits, 0);
    EXPECT_TRUE(sent("_GameOver"));
    advance(0.6f);
    while (closeOffers(true)) step();
    ASSERT_TRUE(pressByKeys("GameOver_Home"));
    ASSERT_TRUE(continueByKeys());
    EXPECT_EQ(scene(), scene::HOME);
}

}  // namespace
}  // namespace ludo_test
