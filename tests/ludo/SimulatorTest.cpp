// SPDX-License-Identifier: MIT
// The simulator shares its matches among threads: each match plays from its own streams, so
// the count of threads changes nothing, and a rotated run seats every level in every seat.
#include <gtest/gtest.h>
#include "ludo/LudoBoard.h"
#include "ludo/Simulator.h"
#include "match/MatchDice.h"

namespace {

using namespace ludo;

TEST(LudoSimulator, TheThreadsChangeNothing) {
    const Board board = ludo_board::rulesBoard();
    // Hard is a pure function of the match like the others, and costs the most: not needed here.
    const std::vector<Level> levels{Level::Normal, Level::OnePly, Level::Easy, Level::Averaging};
    const Simulation one = simulate(board, levels, 40, 5, true, 1);
    for (unsigned threads : {2u, 5u, 0u}) {
        const Simulation many = simulate(board, levels, 40, 5, true, threads);
        EXPECT_EQ(many.wins, one.wins) << threads;
        EXPECT_EQ(many.moves, one.moves) << threads;
    }
    // Another seed, other matches.
    EXPECT_NE(simulate(board, levels, 40, 6, true, 1).moves, one.moves);
}

TEST(LudoSimulator, ARotatedRunSeatsEachLevelInEverySeatInTurn) {
    const Board board = ludo_board::rulesBoard();
    const std::vector<Level> levels{Level::Normal, Level::Easy, Level::Easy};
    const int players = 3, matches = 12;
    // Match by match, as the rotation says: match i seats entry j in seat (i + j) mod 3.
    std::vector<int> wins(players);
    for (int i = 0; i < matches; ++i) {
        Levels byColour;
        for (int j = 0; j < players; ++j) byColour[turnOrder(players)[(i + j) % players]] = levels[j];
        MatchStreams streams(9, i);
        match::MatchDice dice(streams.dice.next());
        const int winner = playMatch(
            board, players, byColour, [&] { return dice.roll(); }, streams.choice);
        for (int j = 0; j < players; ++j) wins[j] += turnOrder(players)[(i + j) % players] == winner;
    }
    const Simulation s = simulate(board, levels, matches, 9, true, 3);
    EXPECT_EQ(s.wins, wins);
    EXPECT_TRUE(s.rotated);
    // Unrotated, the first entry keeps the first seat.
    MatchStreams first(9, 0);
    match::MatchDice firstDice(first.dice.next());
    Levels fixed;
    for (int j = 0; j < players; ++j) fixed[turnOrder(players)[j]] = levels[j];
    const int winner = playMatch(
        board, players, fixed, [&] { return firstDice.roll(); }, first.choice);
    const Simulation plain = simulate(board, levels, 1, 9);
    for (int j = 0; j < players; ++j) EXPECT_EQ(plain.wins[j], turnOrder(players)[j] == winner ? 1 : 0);
}

}  // namespace
