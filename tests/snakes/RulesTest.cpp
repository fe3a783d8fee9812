// SPDX-License-Identifier: MIT
// What one roll does in a turn: the square it leaves the piece on and the seat that plays next.
#include <gtest/gtest.h>
#include <vector>
#include "snakes/Rules.h"

namespace {

constexpr int kN = 100;  // the board's squares

TEST(SnakesRules, ARollMovesThePieceOnlyWhenItStaysOnTheBoard) {
    const struct {
        int square, face, after;
    } rows[] = {
        {0, 1, 1},                              // off the start place
        {0, 6, 6},   {40, 3, 43}, {94, 6, kN},  // exactly onto the goal
        {99, 1, kN}, {95, 6, 95},               // past the goal: the piece stays
        {99, 2, 99}, {kN, 1, kN},               // a finished piece goes nowhere
    };
    for (const auto& r : rows)
        EXPECT_EQ(snakes::squareAfterRoll(r.square, r.face, kN), r.after) << r.square << "+" << r.face;
}

TEST(SnakesRules, TheTurnGoesToTheNextUnfinishedSeatAndStaysAfterASix) {
    const struct {
        const char* why;
        int mover, lastRoll, count;
        std::vector<bool> finished;
        int next;
    } rows[] = {
        {"the next seat", 0, 3, 4, {}, 1},
        {"after the last seat, seat 0", 3, 3, 4, {}, 0},
        {"a six plays again", 2, 6, 4, {}, 2},
        {"a six on the last seat plays again", 3, 6, 4, {}, 3},
        {"one seat always plays", 0, 2, 1, {}, 0},
        {"a finished seat is skipped", 0, 3, 4, {false, true, false, false}, 2},
        {"finished seats are skipped round the end", 2, 3, 4, {false, true, false, true}, 0},
        {"a six by a seat that just finished passes on", 1, 6, 3, {false, true, false}, 2},
        {"seats out of play are never reached", 1, 3, 2, {false, false, false, false}, 0},
    };
    for (const auto& r : rows) {
        std::vector<bool> finished = r.finished;
        finished.resize(8, false);
        const int asked = snakes::seatAsked(r.mover + 1, r.lastRoll, r.count);
        EXPECT_EQ(snakes::firstUnfinished(asked, r.count, finished), r.next) << r.why;
    }
}

}  // namespace
