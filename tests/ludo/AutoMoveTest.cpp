// SPDX-License-Identifier: MIT
// A person's forced moves: with "auto-move" on (the menu's switch, saved), a roll that leaves
// exactly one move plays it a beat later by itself; off, or with a choice, it waits for the press.
// And a press anywhere on a square where the player's offered tokens stand moves one of them,
// also when they share it with an opponent's token.
#include "LudoTest.h"
#include "ludo/AutoMove.h"
#include "platform/render/Screen.h"
#include "platform/render/UI.h"
#include "settings/SavedSettings.h"

namespace ludo_test {
namespace {

class AutoMoveTest : public LudoTest {
protected:
    // The menu as a person uses it: the auto-move switch pressed `presses` times, then a count.
    void fromMenu(int presses, const char* count = "Player_2") {
        MainMenu::howManyPlayers = 0;
        open(scene::MENU_Ludo);
        step();
        for (int i = 0; i < presses; ++i) click("ToggleAutoMove");
        click(count);
        step();
        ASSERT_EQ(scene(), scene::GAME_Ludo);
    }
    eng::Vec2 onScreen(eng::Vec3 world) { return eng::Screen::worldToScreen(world); }
};

struct Forced {
    const char* what;
    int presses;              // of the menu's switch
    std::vector<int> atFive;  // Red's numerals standing on step 5, the rest in the yard
    int roll;
    int movedTo;  // the step one of them reaches without a press, 0: none moves
};
const Forced kForced[] = {
    {"off: the one move waits", 0, {0}, 3, 0},
    {"on: the one move plays", 1, {0}, 3, 8},
    {"on: two tokens on one square are one move", 1, {0, 1}, 3, 8},
    {"on: a six offers the yard too, a choice", 1, {0}, 6, 0},
    {"on and off again: waits", 2, {0}, 3, 0},
};

class ForcedMove : public AutoMoveTest, public ::testing::WithParamInterface<Forced> {};

TEST_P(ForcedMove, PlaysOnlyWhenOnAndForced) {
    const Forced& f = GetParam();
    fromMenu(f.presses);
    EXPECT_EQ(saved::LudoAutoMove.get(), f.presses % 2);
    for (int i : f.atFive) place(tok(Red, i), 5);
    roll(f.roll);
    advance(2.5f);  // the beat, the move's tween and its end
    int furthest = 0;
    for (int i = 0; i < 4; ++i) furthest = std::max(furthest, gm().Steps[tok(Red, i)]);
    EXPECT_EQ(furthest, f.movedTo ? f.movedTo : 5) << f.what;
    // What did not play itself still waits for the person's press.
    if (!f.movedTo) {
        EXPECT_TRUE(highlighted(tok(Red, 0))) << f.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Rolls, ForcedMove, ::testing::ValuesIn(kForced));

TEST_F(AutoMoveTest, TheSwitchShowsItsStateAndIsReadAgainOnTheMenu) {
    fromMenu(1);
    open(scene::MENU_Ludo);
    step();
    EXPECT_EQ(obj("Canvas/ToggleAutoMove/Text").get<eng::UIText>()->text, "AUTO-MOVE: ON");
    click("ToggleAutoMove");
    EXPECT_EQ(obj("Canvas/ToggleAutoMove/Text").get<eng::UIText>()->text, "AUTO-MOVE: OFF");
    EXPECT_EQ(saved::LudoAutoMove.get(), 0);
}

// Red's start square is safe: Red's two offered tokens and a Green token share it. A press at
// its centre or near any corner moves a Red token; a press on the next, empty square moves none.
const eng::Vec2 kOnTheSquare[] = {{0, 0}, {0.17f, 0.17f}, {-0.17f, 0.17f}, {0.17f, -0.17f}, {-0.17f, -0.17f}};

class SquarePressTest : public AutoMoveTest, public ::testing::WithParamInterface<eng::Vec2> {};

TEST_P(SquarePressTest, APressAnywhereOnTheSquareMovesOneOfTheOfferedTokens) {
    fromMenu(0, "Player_4");
    GameObject* start = gm().PathBlocks[Red][0];
    ASSERT_EQ(start->name, "Star");
    const int greenStep = stepOn(Green, start);
    ASSERT_GT(greenStep, 0);
    place(tok(Red, 0), 1);
    place(tok(Red, 1), 1);
    place(tok(Green, 0), greenStep);
    step(10);  // the three fan out inside the square
    roll(3);
    ASSERT_TRUE(highlighted(tok(Red, 0)) && highlighted(tok(Red, 1)));
    const eng::Vec2 off = GetParam();
    clickAt(onScreen(start->position() + eng::Vec3{off.x, off.y, 0}));
    advance(2);
    EXPECT_EQ(gm().Steps[tok(Red, 0)] + gm().Steps[tok(Red, 1)], 1 + 4) << off.x << "," << off.y;
    EXPECT_EQ(gm().Steps[tok(Green, 0)], greenStep);
}

INSTANTIATE_TEST_SUITE_P(Spots, SquarePressTest, ::testing::ValuesIn(kOnTheSquare));

TEST_F(AutoMoveTest, APressOnASquareWithoutOfferedTokensMovesNothing) {
    fromMenu(0);
    place(tok(Red, 0), 1);
    place(tok(Red, 1), 1);
    roll(3);
    clickAt(onScreen(gm().PathBlocks[Red][1]->position()));
    advance(2);
    EXPECT_EQ(gm().Steps[tok(Red, 0)] + gm().Steps[tok(Red, 1)], 2);
    EXPECT_TRUE(highlighted(tok(Red, 0)));
}

}  // namespace
}  // namespace ludo_test
