// SPDX-License-Identifier: MIT
// What the end of a turn tells the screen besides the steps: who went home, and whether the
// turn was handed on past a finished colour (the screen repeats that colour's line then); and
// where a move lands, which the search asks without playing it.
#include <gtest/gtest.h>
#include <bit>
#include "ludo/LudoBoard.h"
#include "ludo/MatchState.h"

namespace {

using namespace ludo;

struct EndRow {
    const char* why;
    std::vector<std::pair<int, int>> steps;  // token, step
    std::vector<int> finished;               // colours with every token in the house
    int turn, token, roll;                   // token -1: the roll is passed
    unsigned captured;
    bool passedFinished;
    int next;
};

TEST(LudoMatchState, TheEndOfATurnSaysWhoWentHomeAndWhoWasPassed) {
    const Board board = ludo_board::rulesBoard();
    auto stepOf = [&](int colour, int redStep) { return board.stepAt(colour, board.square(Red, redStep)); };
    const EndRow rows[] = {
        {"a plain move", {{0, 10}}, {}, Red, 0, 3, 0, false, Blue},
        {"a capture of two",
         {{0, 13}, {4, stepOf(Green, 16)}, {10, stepOf(Blue, 16)}},
         {},
         Red,
         0,
         3,
         (1u << 4) | (1u << 10),
         false,
         Red},
        {"past a finished colour", {{0, 10}}, {Blue}, Red, 0, 3, 0, true, Green},
        {"a pass past two", {}, {Blue, Green}, Red, -1, 3, 0, true, Yellow},
        {"a capture after passing", {{0, 13}, {12, stepOf(Yellow, 16)}}, {Blue}, Red, 0, 3, 1u << 12, true, Red},
        {"onto a safe square", {{0, 11}, {4, stepOf(Green, 14)}}, {}, Red, 0, 3, 0, false, Blue},
        {"into the house", {{0, board.length(Red) - 2}}, {}, Red, 0, 2, 0, false, Red},
    };
    for (const EndRow& r : rows) {
        MatchState m = MatchState::start(4);
        m.turn = r.turn;
        for (auto [k, s] : r.steps) m.steps[size_t(k)] = s;
        for (int c : r.finished) {
            for (int i = 0; i < 4; ++i) m.steps[size_t(c * 4 + i)] = board.length(c);
            m.home[size_t(c)] = 4;
        }
        TurnEnd end;
        if (r.token >= 0) {
            // Where the move lands, told before it is played, is what playing it then does.
            const MatchState before = m;
            const Landing l = landing(board, m, r.token, r.roll);
            EXPECT_EQ(m, before) << r.why;
            play(board, m, r.token, r.roll, &end);
            EXPECT_EQ(l.steps, m.steps[size_t(r.token)]) << r.why;
            EXPECT_EQ(l.captured, end.captured) << r.why;
            EXPECT_EQ(l.count, std::popcount(end.captured)) << r.why;
        } else {
            pass(m, &end);
        }
        EXPECT_EQ(end.captured, r.captured) << r.why;
        EXPECT_EQ(end.passedFinished, r.passedFinished) << r.why;
        EXPECT_EQ(m.turn, r.next) << r.why;
        for (int k = 0; k < kTokens; ++k)
            if (r.captured & (1u << k)) EXPECT_EQ(m.steps[size_t(k)], 0) << r.why;
    }
}

}  // namespace
