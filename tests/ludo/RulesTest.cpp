// SPDX-License-Identifier: MIT
// What one roll does to one token: the rule the offer, the move, the computer colours and the
// simulator share.
#include <gtest/gtest.h>
#include "ludo/Rules.h"

namespace {

using ludo::MoveKind;

constexpr int kN = 57;  // the board's path length

struct Row {
    int steps, roll;
    MoveKind kind;
    bool again;  // the same colour rolls next
};

TEST(LudoRules, MoveKindsOfTypicalTokens) {
    const Row rows[] = {
        {0, 6, MoveKind::LeaveYard, true},                                        // a six brings a token out
        {0, 1, MoveKind::StayInYard, false},                                      // anything else leaves it in the yard
        {0, 5, MoveKind::StayInYard, false},     {10, 3, MoveKind::Walk, false},  // 1 to 5 hand the turn on
        {10, 6, MoveKind::Walk, true},                                            // a six rolls again
        {1, 1, MoveKind::Walk, false},                                            // from the start square
        {kN - 3, 3, MoveKind::EnterHouse, true},                                  // exactly into the house, any roll
        {kN - 3, 2, MoveKind::Walk, false},      {kN - 3, 4, MoveKind::PastHouse, false},  // too far
        {kN - 4, 4, MoveKind::EnterHouse, true}, {kN - 4, 6, MoveKind::PastHouse, false},
        {kN - 6, 6, MoveKind::EnterHouse, true}, {kN - 7, 6, MoveKind::Walk, true},
        {kN, 1, MoveKind::PastHouse, false},  // a finished token goes nowhere
        {kN, 6, MoveKind::PastHouse, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ludo::moveKind(r.steps, kN, r.roll), r.kind) << r.steps << "+" << r.roll;
        EXPECT_EQ(ludo::rollsAgain(r.kind, r.roll), r.again) << r.steps << "+" << r.roll;
    }
}

// The offer and the move agree on every token and roll: a token is offered exactly when the
// move it would make goes somewhere.
TEST(LudoRules, ATokenIsOfferedExactlyWhenItsRollMovesIt) {
    int offered = 0;
    for (int s = 0; s <= kN; ++s)
        for (int d = 1; d <= 6; ++d) {
            const bool can = ludo::canUse(s, kN, d);
            offered += can;
            EXPECT_EQ(can, ludo::moves(ludo::moveKind(s, kN, d))) << s << "+" << d;
        }
    // On the board every roll fits until six squares before the house; then one fewer each
    // square; and a six from the yard.
    EXPECT_EQ(offered, (kN - 1 - 5) * 6 + (5 + 4 + 3 + 2 + 1) + 1);
}

}  // namespace
