// SPDX-License-Identifier: MIT
// Rolls, the exact-goal rule, the six rule, computer seats and the spreading of shared squares.
#include <gtest/gtest.h>
#include <ostream>
#include "SnakeMatchTest.h"
#include "ads/AdInfo.h"
#include "platform/core/Rig.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace snakes_test {
namespace {

struct Roll {
    const char* name;
    int from, face;
    int square;  // where seat 0 ends
    bool finished;
    int nextSeat;  // whose turn follows
};

void PrintTo(const Roll& r, std::ostream* os) {
    *os << "square " << r.from << " face " << r.face << " to " << r.square << (r.finished ? " finished" : "")
        << ", seat " << r.nextSeat << " next";
}

class RollRules : public SnakeMatchTest, public ::testing::WithParamInterface<Roll> {};

TEST_P(RollRules, MoveAndTurn) {
    const Roll& r = GetParam();
    startMatch(3);
    if (r.from > 0) place(0, r.from);
    roll(r.face);
    EXPECT_EQ(piece(0).PlayerPos, r.square);
    EXPECT_EQ(piece(0).finish, r.finished);
    EXPECT_EQ(gm().Index(), r.nextSeat);
    EXPECT_TRUE(waiting());
}

INSTANTIATE_TEST_SUITE_P(Cases, RollRules,
                         ::testing::Values(Roll{"PlainMovePassesTheTurn", 0, 5, 5, false, 1},
                                           Roll{"SixRollsAgain", 0, 6, 6, false, 0},
                                           Roll{"SixOntoALadderClimbsAndRollsAgain", 22, 6, 84, false, 0},
                                           Roll{"SixThatFinishesPassesTheTurn", 94, 6, 100, true, 1},
                                           Roll{"ExactGoalFinishes", 96, 4, 100, true, 1},
                                           Roll{"PastTheGoalStays", 96, 5, 96, false, 1},
                                           Roll{"SixPastTheGoalStaysAndRollsAgain", 96, 6, 96, false, 0},
                                           Roll{"ClimbOntoTheGoalPassesOnce", 78, 2, 100, true, 1},
                                           Roll{"SixClimbOntoTheGoalPassesOnce", 74, 6, 100, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finish by board 0's top ladder ranks the piece at once and the turn stays with the next seat,
// whose roll moves its own piece only.
TEST_F(SnakeMatchTest, ClimbOntoTheGoalNeverPassesTheTurnTwice) {
    startMatch(3);
    place(0, 78);
    roll(2);
    EXPECT_EQ(piece(0).PlayerRate(), 1);
    advance(1);
    EXPECT_EQ(gm().Index(), 1);
    EXPECT_TRUE(waiting());
    roll(3);
    EXPECT_EQ(piece(1).PlayerPos, 3);
    EXPECT_EQ(piece(2).PlayerPos, 0);
    EXPECT_EQ(piece(0).PlayerPos, 100);
    EXPECT_EQ(gm().Index(), 2);
}

// While the pop-up flag is up (a panel open or on its way) the die holds: a tap neither rolls
// nor spends the turn, whatever the last number was, and the same seat rolls once it is down.
TEST_F(SnakeMatchTest, AWaitHoldsWhileThePopUpFlagIsUp) {
    for (int face : {5, 6}) {
        startMatch(3);
        roll(face);
        int seat = gm().Index();
        AdInfo::SetStringTo(saved::PopON);
        release();
        step();
        EXPECT_EQ(gm().Index(), seat) << "after a " << face;
        EXPECT_TRUE(waiting());
        EXPECT_EQ(piece(0).PlayerPos, face);
        AdInfo::SetStringTo(saved::PopOFF);
        release();
        EXPECT_TRUE(gm().Rolling) << "after a " << face;
        EXPECT_EQ(gm().Index(), seat);
    }
}

TEST_F(SnakeMatchTest, AComputerSeatRollsInTheFirstFrameAPersonWaitsForTheFinger) {
    startMatch(2, {true, false});
    EXPECT_TRUE(gm().Rolling) << "the computer seat rolls in the match's first frame";
    ASSERT_TRUE(runUntil([&] { return gm().Index() == 1 && waiting(); }, 10));
    advance(5);
    EXPECT_TRUE(waiting()) << "a person's seat does not roll by itself";
    release();
    EXPECT_TRUE(gm().Rolling);
}

// "Tap anywhere to roll" asks only a person's seat that waits: never a computer's turn or a roll
// under way.
TEST_F(SnakeMatchTest, TheTapHintShowsOnlyWhileAPersonWaits) {
    auto hintShown = [&] { return obj("TapHint").get<eng::TextMesh>()->enabled(); };
    startMatch(2, {true, false});
    EXPECT_FALSE(hintShown()) << "a computer's turn";
    ASSERT_TRUE(runUntil([&] { return gm().Index() == 1 && waiting(); }, 10));
    step();
    EXPECT_TRUE(hintShown()) << "a person waits";
    release();
    EXPECT_FALSE(hintShown()) << "the person's roll is under way";
    ASSERT_TRUE(runUntil([&] { return gm().Index() == 0 && gm().Rolling; }, 10));
    EXPECT_FALSE(hintShown()) << "the computer's turn again";
}

TEST_F(SnakeMatchTest, AFingerDuringAComputersRollChangesNothing) {
    eng::Rig::set("snakes", {3, 5});
    startMatch(2, {true, true});
    release();
    release();
    ASSERT_TRUE(runUntil([&] { return gm().Index() == 1 && gm().Rolling; }, 10));
    EXPECT_EQ(piece(0).PlayerPos, 3);
    ASSERT_TRUE(runUntil([&] { return gm().Index() == 0; }, 10));
    EXPECT_EQ(piece(1).PlayerPos, 5);
}

// The first waiting frame of a computer's turn may come more than a second after the turn
// began; the seat must still roll.
TEST_F(SnakeMatchTest, AComputerSeatRollsAfterOneLongFrame) {
    startMatch(2);
    ASSERT_TRUE(waiting());
    piece(0).isAi = true;
    step(1, 1.5f);
    EXPECT_TRUE(gm().Rolling);
}

// Frames of more than a second each: every computer turn must still roll, to the end.
TEST_F(SnakeMatchTest, LongFramesNeverStallAComputerSeat) {
    startMatch(2, {true, true});
    int frames = 0;
    while (!gm().Win && frames < 4000) {
        closeOffers();
        step(1, 1.25f);
        ++frames;
    }
    EXPECT_TRUE(gm().Win);
}

struct Spread {
    int pieces;
    std::vector<float> dx;  // offsets from the anchor, seat order
};

void PrintTo(const Spread& s, std::ostream* os) { *os << s.pieces << " pieces"; }

class SortPlayer : public SnakeMatchTest, public ::testing::WithParamInterface<Spread> {};

TEST_P(SortPlayer, SpreadsLeftAndRightOfTheAnchor) {
    const Spread& s = GetParam();
    startMatch(8);
    for (int i = 0; i < s.pieces; ++i) {
        place(i, 45);
        auto& o = piece(i).gameObject();
        o.setPosition({o.position().x, o.position().y + 0.01f * i, 0.5f});
    }
    gm().SortPlayer(45);
    eng::Vec3 a = anchor(45);
    for (int i = 0; i < s.pieces; ++i) {
        eng::Vec3 at = piece(i).gameObject().position();
        EXPECT_NEAR(at.x, a.x + s.dx[size_t(i)], 1e-4) << "seat " << i;
        EXPECT_NEAR(at.y, i == 0 ? a.y : a.y + 0.01f * i, 1e-5) << "keeps its own y";
        EXPECT_NEAR(at.z, i == 0 ? a.z : 0, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, SortPlayer,
                         ::testing::Values(Spread{2, {0, -0.2f}}, Spread{3, {0, -0.16667f, 0.16667f}},
                                           Spread{8, {0, -0.125f, 0.125f, -0.15f, 0.15f, -0.175f, 0.175f, -0.2f}}));

}  // namespace
}  // namespace snakes_test

namespace snakes_test {
namespace {

// The die shows no number before the first roll, and the last seat's number is gone when the
// die comes back for the next turn; the roll's own faces then follow as before.
TEST_F(SnakeMatchTest, TheDieShowsNoNumberBetweenTurns) {
    startMatch(2);
    auto face = [&] { return obj("Dice").get<eng::SpriteRenderer>()->sprite; };
    const eng::SpritePtr blank = eng::Sprites::get("snakes/die0");
    step();
    EXPECT_EQ(face(), blank) << "before the first roll";
    roll(4);
    EXPECT_EQ(gm().Index(), 1);
    step();
    EXPECT_EQ(face(), blank) << "the next seat's wait";
    EXPECT_EQ(gm().Number, 4) << "drawing only: the last number stays";
    eng::Rig::set("snakes", {2});
    release();
    advance(1.2f);
    EXPECT_EQ(face(), gm().sprites[1]) << "the roll shows its face";
}

}  // namespace
}  // namespace snakes_test
