// SPDX-License-Identifier: MIT
// Every press on the Ludo match screen lands within a finger's reach: 40 x 40 pixels of the
// 540 x 864 screen around each pressable thing, and around each offered token, however small a
// shared square draws it, the press going to the nearest offered one.
#include <cmath>
#include "LudoTest.h"
#include "ludo/Families.h"
#include "ludo/SquarePress.h"
#include "platform/input/Focus.h"
#include "platform/input/Pointer.h"
#include "platform/render/Screen.h"
#include "platform/render/UI.h"
#include "support/FingerReach.h"

namespace ludo_test {
namespace {

using testing_support::kInReach;
using testing_support::off;

// The offered token whose drawn centre is nearest the window point.
int nearestOffered(GameManager& g, eng::Vec2 at) {
    int best = -1;
    float d = 0;
    for (int k = 0; k < ludo::kTokens; ++k) {
        if (!g.BTN[k]->accepts()) continue;
        const eng::Vec2 c = eng::Pointer::screenCentre(*g.token[k]);
        const float e = std::hypot(c.x - at.x, c.y - at.y);
        if (best < 0 || e < d) best = k, d = e;
    }
    return best;
}

// The buttons on the board and its interface: a press anywhere in reach goes to the button.
TEST_F(LudoTest, EveryButtonOfTheMatchTakesAPressWithinAFingersReach) {
    openMatch(4);
    step();
    EXPECT_GE(testing_support::expectButtonsInReach(kInReach), 2);  // the dice and the pause button at least
}

// A six offers every yard token: a press near one, off its own picture, brings out that one.
TEST_F(LudoTest, APressWithinReachOfAnOfferedTokenMovesTheNearestOne) {
    for (eng::Vec2 by : kInReach) {
        SCOPED_TRACE(testing::Message() << by.x << "," << by.y);
        openMatch(4);
        roll(6);
        const int k = tok(ludo::Red, 2);
        ASSERT_TRUE(gm().BTN[k]->accepts());
        const eng::Vec2 at = off(eng::Pointer::screenCentre(*gm().token[k]), by);
        const int nearest = nearestOffered(gm(), at);
        clickAt(at);
        advance(2);
        EXPECT_EQ(gm().Steps[nearest], 1);
        int moved = 0;
        for (int i = 0; i < 4; ++i) moved += gm().Steps[tok(ludo::Red, i)] > 0;
        EXPECT_EQ(moved, 1);
    }
}

// Two offered tokens and an opponent's share Red's start square, drawn small side by side: a
// press just beyond the square, beside one of them, moves that one.
TEST_F(LudoTest, OnASharedSquareThePressGoesToTheNearestOfferedToken) {
    openMatch(4);
    GameObject* start = gm().PathBlocks[ludo::Red][0];
    place(tok(ludo::Red, 0), 1);
    place(tok(ludo::Red, 1), 1);
    place(tok(ludo::Green, 0), stepOn(ludo::Green, start));
    step(10);  // the three fan out inside the square
    roll(3);
    for (int i : {0, 1}) ASSERT_TRUE(highlighted(tok(ludo::Red, i)));
    const eng::Vec2 a = eng::Pointer::screenCentre(*gm().token[tok(ludo::Red, 0)]);
    const eng::Vec2 b = eng::Pointer::screenCentre(*gm().token[tok(ludo::Red, 1)]);
    // From Red I, straight away from Red II, as far as the reach goes.
    const float len = std::hypot(a.x - b.x, a.y - b.y);
    ASSERT_GT(len, 0);
    const float k = 19 * eng::Screen::canvasScale() / len;
    const eng::Vec2 at{a.x + (a.x - b.x) * k, a.y + (a.y - b.y) * k};
    clickAt(at);
    advance(2);
    EXPECT_EQ(gm().Steps[tok(ludo::Red, 0)], 4);
    EXPECT_EQ(gm().Steps[tok(ludo::Red, 1)], 1);
}

}  // namespace
}  // namespace ludo_test
