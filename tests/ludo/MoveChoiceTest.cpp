// SPDX-License-Identifier: MIT
// The computer colours' move choice on small positions where the right move is clear.
#include <gtest/gtest.h>
#include <set>
#include "ludo/LudoBoard.h"
#include "ludo/MoveChoice.h"

namespace {

using namespace ludo;

constexpr int kN = 57;

int tok(int colour, int numeral) { return colour * 4 + numeral; }

struct Position {
    const char* what;
    std::vector<std::pair<int, int>> tokens;  // token, step; every other token in its yard
    int roll;
    int right;  // the token to move
};

// Red plays in a four-player match. Opponents are placed by the square they stand on, so the
// cases read the same whatever the board's numbering.
std::vector<Position> positions(const Board& b) {
    auto behind = [&](int colour, int redStep, int gap) { return b.stepAt(colour, b.square(Red, redStep)) - gap; };
    return {
        {"a capture beats a plain step",
         {{tok(Red, 0), 5}, {tok(Red, 1), 20}, {tok(Green, 0), behind(Green, 8, 0)}},
         3,
         tok(Red, 0)},
        {"a capture beats the house",
         {{tok(Red, 0), kN - 2}, {tok(Red, 1), 13}, {tok(Yellow, 0), behind(Yellow, 15, 0)}},
         2,
         tok(Red, 1)},
        {"the house", {{tok(Red, 0), kN - 3}, {tok(Red, 1), 10}}, 3, tok(Red, 0)},
        {"a six brings a yard token out", {{tok(Red, 0), 30}}, 6, tok(Red, 1)},
        {"a threatened token goes to safety",
         {{tok(Red, 0), 20}, {tok(Red, 1), 10}, {tok(Green, 0), behind(Green, 20, 3)}},
         2,
         tok(Red, 0)},
        {"stay out of an opponent's reach",
         {{tok(Red, 0), 30}, {tok(Red, 1), 12}, {tok(Yellow, 0), behind(Yellow, 34, 2)}},
         4,
         tok(Red, 1)},
    };
}

MatchState at(const Position& p) {
    MatchState m = MatchState::start(4);
    for (auto [k, s] : p.tokens) m.steps[k] = s;
    return m;
}

TEST(LudoMoveChoice, EveryLevelButEasyTakesTheClearMove) {
    const Board board = ludo_board::rulesBoard();
    // The threatened token's escape square is a safe one, and the capture squares are not.
    ASSERT_TRUE(board.safe(board.square(Red, 22)));
    ASSERT_FALSE(board.safe(board.square(Red, 8)));
    ASSERT_FALSE(board.safe(board.square(Red, 15)));
    eng::Random rng(1);
    for (const Position& p : positions(board)) {
        const MatchState m = at(p);
        const unsigned offered = offers(board, m, p.roll);
        ASSERT_TRUE(offered >> (p.right % 4) & 1) << p.what;
        for (Level level : {Level::Normal, Level::Hard, Level::OnePly, Level::Averaging})
            EXPECT_EQ(chooseMove(level, board, m, p.roll, offered, rng), p.right) << p.what << ", " << levelName(level);
    }
}

TEST(LudoMoveChoice, EasyPicksAnyOfferedTokenAndNoOther) {
    const Board board = ludo_board::rulesBoard();
    MatchState m = MatchState::start(4);
    m.steps[tok(Red, 0)] = 10;
    m.steps[tok(Red, 1)] = kN - 2;  // too far for a six
    m.steps[tok(Red, 2)] = 30;
    const unsigned offered = offers(board, m, 6);  // I, III and IV (from the yard)
    ASSERT_EQ(offered, 0b1101u);
    eng::Random rng(3);
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(chooseMove(Level::Easy, board, m, 6, offered, rng));
    EXPECT_EQ(picked, (std::set<int>{tok(Red, 0), tok(Red, 2), tok(Red, 3)}));
}

TEST(LudoMoveChoice, HitChanceCountsTheRollsThatEndOnTheSquare) {
    const Board board = ludo_board::rulesBoard();
    MatchState m = MatchState::start(4);
    const int square = board.square(Red, 20);
    const int green = board.stepAt(Green, square);
    struct Case {
        std::vector<int> greenGaps;  // Green tokens this many steps behind the square
        double chance;
    } cases[] = {
        {{}, 0},         {{3}, 1 / 6.0}, {{3, 5}, 2 / 6.0}, {{3, 3}, 1 / 6.0},  // two tokens, one roll
        {{9}, 1 / 36.0},                                                        // a six, then a three
        {{7}, 1 / 36.0}, {{13}, 0},                                             // out of reach
        {{-2}, 0},                                                              // ahead of the square
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) m.steps[tok(Green, i)] = 0;
        for (size_t i = 0; i < c.greenGaps.size(); ++i) m.steps[tok(Green, int(i))] = green - c.greenGaps[i];
        EXPECT_NEAR(hitChance(board, m, Red, square), c.chance, 1e-9) << c.greenGaps.size();
    }
    // Nobody is hit on a safe square.
    m.steps[tok(Green, 0)] = board.stepAt(Green, board.square(Red, 22)) - 2;
    EXPECT_EQ(hitChance(board, m, Red, board.square(Red, 22)), 0);
}

}  // namespace
