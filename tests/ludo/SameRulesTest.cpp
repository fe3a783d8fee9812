// SPDX-License-Identifier: MIT
// One seeded match played twice: on the match screen, pressed as a person presses, and by the
// rules alone (MatchState) the way the simulator and the computer colours' search play it.
// Every turn must come out the same: who rolled, what, and which token moved.
#include "LudoTest.h"
#include "ludo/LudoBoard.h"
#include "ludo/Simulator.h"
#include "platform/core/Random.h"

namespace ludo_test {
namespace {

using ludo::Level;
using ludo::Turn;

class SameRules : public LudoTest, public ::testing::WithParamInterface<int> {};

TEST_P(SameRules, TheScreenAndTheRulesPlayTheSameMatch) {
    const int players = GetParam();
    openMatch(players);
    const ludo::Board board = gm().rulesBoard();
    ASSERT_EQ(board, ludo_board::rulesBoard());
    // Red chooses at random, the others by Normal's priorities: both kinds of choice.
    ludo::Levels levels{Level::Easy, Level::Normal, Level::Normal, Level::Normal};
    eng::Random choice(5);

    std::vector<Turn> screen;
    for (int turns = 0; turns < 4000 && !gm().UIGameOver->activeSelf(); ++turns) {
        if (!diceWaits()) continue;
        const int c = ludo::colourOfTurn(gm().playTurn);
        const int roll = rollInMatch();
        unsigned offered = 0;
        for (int i = 0; i < 4; ++i) offered |= unsigned(highlighted(tok(c, i))) << i;
        int token = -1;
        if (offered) {
            token = ludo::chooseMove(*levels[c], board, gm().matchState(), roll, offered, choice);
            moveToken(token);
        }
        screen.push_back({c, roll, token});
    }
    ASSERT_TRUE(gm().UIGameOver->activeSelf());

    size_t next = 0;
    const auto dice = [&] { return next < screen.size() ? screen[next++].roll : 1; };
    eng::Random sameChoice(5);
    std::vector<Turn> rules;
    ludo::playMatch(board, players, levels, dice, sameChoice, true, [&](const Turn& t) { rules.push_back(t); });
    ASSERT_EQ(rules.size(), screen.size());
    for (size_t i = 0; i < rules.size(); ++i)
        ASSERT_EQ(rules[i], screen[i]) << "turn " << i << ": colour " << screen[i].colour << " rolled "
                                       << screen[i].roll << " and moved " << screen[i].token << " on the screen";
}

INSTANTIATE_TEST_SUITE_P(Counts, SameRules, ::testing::Values(2, 3, 4));

}  // namespace
}  // namespace ludo_test
