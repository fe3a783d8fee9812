// SPDX-License-Identifier: MIT
// Tokens that share a square: each one is drawn where the finger can reach it, and the press
// goes to the token that can move.
#include <cmath>
#include "LudoTest.h"
#include "platform/art/Palette.h"
#include "platform/input/Pointer.h"
#include "platform/tween/Tween.h"
#include "support/Pictures.h"

namespace ludo_test {
namespace {

// Blue's token stands on Red's start square over Red's only token out of the yard, the one a
// roll of 3 can move: a click where Red's token is drawn must move it.
TEST_F(LudoTest, TheOfferedTokenUnderAnOpponentTakesTheClick) {
    openMatch(4);
    const int red = tok(Red, 0), blue = tok(Blue, 0);
    place(red, 1);
    place(blue, stepOn(Blue, gm().PathBlocks[Red][0]));
    step();
    roll(3);
    ASSERT_TRUE(pressable(red));
    ASSERT_FALSE(pressable(blue));
    moveToken(red);
    EXPECT_EQ(gm().Steps[red], 4);
    EXPECT_EQ(col(red), gm().PathBlocks[Red][3]->name);
}

// Two of Red's tokens fanned out on one square, both offered: a press 18 px off either one's
// middle, where neither is drawn, still moves that one; a press between them goes to the nearer.
TEST_F(LudoTest, AnOfferedTokenTakesAPressWithinAFingersReach) {
    for (const float off : {18.f, -18.f}) {
        SCOPED_TRACE(off);
        openMatch(4);
        const int a = tok(Red, 0), b = tok(Red, 1);
        place(a, 3);
        place(b, 3);
        advance(1);
        roll(2);
        ASSERT_TRUE(pressable(a) && pressable(b));
        const eng::Vec2 pa = eng::Pointer::screenCentre(*gm().token[a]),
                        pb = eng::Pointer::screenCentre(*gm().token[b]);
        ASSERT_GT(std::fabs(pa.x - pb.x) + std::fabs(pa.y - pb.y), 4.f) << "fanned out";
        // Away from the other token, along the line through both.
        const int k = off > 0 ? a : b;
        const eng::Vec2 from = off > 0 ? pa : pb, other = off > 0 ? pb : pa;
        const float len = std::hypot(from.x - other.x, from.y - other.y);
        const eng::Vec2 at{from.x + (from.x - other.x) / len * 18, from.y + (from.y - other.y) / len * 18};
        ASSERT_EQ(eng::Pointer::hitTest(at), gm().token[k]);
        clickAt(at);
        GameObject* t = gm().token[k];
        runUntil([t] { return !eng::Tween::running(*t); }, 5);
        step();
        EXPECT_EQ(gm().Steps[k], 5);
        EXPECT_EQ(gm().Steps[k == a ? b : a], 3);
    }
}

// Three colours on one track square, and two finished tokens in Red's house: every token is
// drawn apart from the others, inside its square or triangle, and shows its own colour there.
TEST_F(LudoTest, TokensSharingAPlaceAreEachDrawnWhereTheyCanBeSeen) {
    openMatch(4);
    const GameObject* square = gm().PathBlocks[Red][5];
    const int onSquare[3] = {tok(Red, 0), tok(Green, 1), tok(Blue, 2)};
    for (int k : onSquare) place(k, stepOn(ludo::colourOf(k), square));
    place(tok(Red, 2), kN);
    place(tok(Red, 3), kN);
    advance(1);
    const eng::Image frame = testing_support::shot();
    struct Drawn {
        int token;
        eng::Vec3 place;  // the square it stands on
        float reach;      // how far from its middle the place's own picture goes
    };
    const eng::Vec3 house = gm().PathBlocks[Red].back()->position();
    const Drawn drawn[] = {{onSquare[0], square->position(), 0.2f},
                           {onSquare[1], square->position(), 0.2f},
                           {onSquare[2], square->position(), 0.2f},
                           {tok(Red, 2), house, 0.4f},
                           {tok(Red, 3), house, 0.4f}};
    std::vector<eng::Vec3> centres;
    for (const Drawn& d : drawn) {
        GameObject& t = *gm().token[d.token];
        const eng::Vec3 at = t.drawnPosition();
        EXPECT_LT(std::fabs(at.x - d.place.x), d.reach) << d.token;
        EXPECT_LT(std::fabs(at.y - d.place.y), d.reach) << d.token;
        EXPECT_EQ(t.position(), d.place) << "drawing only: the token stays on its square";
        for (const eng::Vec3& other : centres) EXPECT_GT((at - other).sqrMagnitude(), 0.1f * 0.1f) << d.token;
        centres.push_back(at);
        const eng::Color seen = testing_support::colourAt(frame, eng::Pointer::screenCentre(t), 1);
        auto dist = [](eng::Color a, eng::Color b) {
            return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
        };
        int nearest = 0;
        for (int c = 1; c < 4; ++c)
            if (dist(seen, art::Palette::ludo(c)) < dist(seen, art::Palette::ludo(nearest))) nearest = c;
        EXPECT_EQ(nearest, ludo::colourOf(d.token))
            << "token " << d.token << " is seen as " << ludo::kColourName[nearest];
    }
}

// Two tokens settle fanned out on one square; then one is told to move after a pause. While it
// waits to go it is drawn whole again at once, though nothing has moved yet: a settled board is
// left alone only while nothing it depends on changes, and a motion starting is such a change.
TEST_F(LudoTest, ATokenAboutToMoveLeavesItsStackAtOnce) {
    openMatch(4);
    const GameObject* square = gm().PathBlocks[Red][5];
    const int a = tok(Red, 0), b = tok(Green, 1);
    place(a, stepOn(Red, square));
    place(b, stepOn(Green, square));
    advance(2);  // settled
    GameObject& t = *gm().token[a];
    const float fanned = t.drawScale;
    ASSERT_LT(fanned, 0.9f);
    eng::Tween::MoveTo(t, {.position = gm().PathBlocks[Red][6]->position(), .time = 0.5f, .delay = 1.f});
    step();
    EXPECT_EQ(t.position(), square->position()) << "still waiting to go";
    EXPECT_GT(t.drawScale, fanned + 0.1f) << "drawn whole again";
}

}  // namespace
}  // namespace ludo_test
