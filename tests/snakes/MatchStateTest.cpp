// SPDX-License-Identifier: MIT
// The match as numbers: what a roll, a landing and a finish do to it, and a seeded match on the
// screen that must keep, turn by turn, the state the rules alone give for the same rolls.
#include <gtest/gtest.h>
#include "SnakeMatchTest.h"
#include "platform/core/Random.h"
#include "platform/core/Rig.h"
#include "snakes/BoardTables.h"
#include "snakes/MatchState.h"

namespace snakes_test {
namespace {

using snakes::AfterFinish;
using snakes::MatchState;

MatchState match(int seats, std::vector<int> squares = {}, std::vector<int> places = {}) {
    MatchState m;
    m.seats = seats;
    for (size_t i = 0; i < squares.size(); ++i) m.square[i] = squares[i];
    for (size_t i = 0; i < places.size(); ++i) m.place[i] = places[i];
    return m;
}

TEST(SnakesMatchState, ARollThenTheJumpWhereItRests) {
    // Board 0: a ladder from 4 to 14, a snake from 17 to 7, a ladder from 80 onto the goal.
    const struct {
        const char* why;
        int from, face, rolledTo, restsOn;
    } rows[] = {
        {"a plain roll", 10, 3, 13, 13},
        {"up a ladder", 0, 4, 4, 14},
        {"down a snake", 14, 3, 17, 7},
        {"a ladder onto the goal", 77, 3, 80, 100},
        {"past the goal: it stays", 97, 5, 97, 97},
        {"exactly onto the goal", 94, 6, 100, 100},
    };
    for (const auto& r : rows) {
        MatchState m = match(2, {r.from});
        snakes::rolled(m, r.face);
        EXPECT_EQ(m.square[0], r.rolledTo) << r.why;
        EXPECT_EQ(m.roll, r.face) << r.why;
        EXPECT_EQ(snakes::landed(m).has_value(), r.rolledTo != r.restsOn) << r.why;
        EXPECT_EQ(m.square[0], r.restsOn) << r.why;
    }
}

TEST(SnakesMatchState, FinishingPlacesAndWhatComesAfter) {
    const struct {
        const char* why;
        MatchState before;
        int finisher, place;
        AfterFinish after;
        int last;  // the seat left to walk home
    } rows[] = {
        {"the first of four", match(4), 2, 1, AfterFinish::PlayOn, 0},
        {"the second of three leaves one to walk", match(3, {}, {0, 1, 0}), 0, 2, AfterFinish::LastWalksHome, 2},
        {"the last of two", match(2, {}, {1, 0}), 1, 2, AfterFinish::Over, -1},
        {"a single seat", match(1), 0, 1, AfterFinish::Over, -1},
    };
    for (const auto& r : rows) {
        MatchState m = r.before;
        EXPECT_EQ(snakes::finish(m, r.finisher), r.place) << r.why;
        EXPECT_EQ(m.square[size_t(r.finisher)], m.squares) << r.why;
        EXPECT_EQ(snakes::afterFinish(m), r.after) << r.why;
        EXPECT_EQ(snakes::lastSeat(m), r.last) << r.why;
    }
}

// The whole turn by the rules alone, the way a verifier replays a recorded match.
void ruleTurn(MatchState& m, int face) {
    const int seat = m.turn;
    snakes::rolled(m, face);
    snakes::landed(m);
    if (m.square[size_t(seat)] == m.squares) {
        snakes::finish(m, seat);
        if (snakes::afterFinish(m) == AfterFinish::LastWalksHome) snakes::finish(m, snakes::lastSeat(m));
        if (snakes::afterFinish(m) == AfterFinish::Over) return;
    }
    snakes::handOn(m, seat + 1);
    snakes::skipFinished(m);
}

class SnakesSameRules : public SnakeMatchTest, public ::testing::WithParamInterface<int> {
protected:
    // A person's roll of `face`, played out to the next wait; the rate and share offers that come
    // up on the way are closed as a player closes them.
    void rollThrough(int face) {
        while (closeOffers()) {}
        eng::Rig::set("snakes", {face});
        release();
        ASSERT_TRUE(gm().Rolling) << "the roll did not start";
        for (int frames = 0; frames < 3000 && !waiting() && !gm().Win; ++frames)
            if (!closeOffers()) step();
        ASSERT_TRUE(waiting() || gm().Win);
    }
};

TEST_P(SnakesSameRules, TheScreenKeepsTheStateTheRulesGive) {
    const int board = GetParam();
    startMatch(3, {}, board);
    MatchState rules = gm().matchState();
    ASSERT_EQ(rules.board, board);
    eng::Random faces(17 + board);
    int turns = 0;
    for (; turns < 400 && !gm().Win; ++turns) {
        const int face = faces.range(1, 7);
        rollThrough(face);
        ruleTurn(rules, face);
        const MatchState screen = gm().matchState();
        ASSERT_EQ(screen.square, rules.square) << "turn " << turns << ", a " << face;
        ASSERT_EQ(screen.place, rules.place) << "turn " << turns;
        if (!gm().Win) ASSERT_EQ(screen.turn, rules.turn) << "turn " << turns;
    }
    ASSERT_TRUE(gm().Win) << "no end after " << turns << " rolls";
    EXPECT_EQ(snakes::afterFinish(rules), AfterFinish::Over);
    EXPECT_GE(gm().matchState().stars, 3 * 3) << "every finish hands out 3 to 5 stars";
}

INSTANTIATE_TEST_SUITE_P(Boards, SnakesSameRules, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace snakes_test
