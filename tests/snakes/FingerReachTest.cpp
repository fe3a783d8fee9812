// SPDX-License-Identifier: MIT
// Every button of the Snakes & Ladders match takes a press within a finger's reach: 40 x 40
// pixels of the 540 x 864 screen around it (the board itself takes a roll anywhere).
#include <gtest/gtest.h>
#include "SnakeMatchTest.h"
#include "support/FingerReach.h"

namespace snakes_test {
namespace {

TEST_F(SnakeMatchTest, EveryButtonOfTheMatchTakesAPressWithinAFingersReach) {
    startMatch(2);
    advance(2);                                                                      // the buttons have glided in
    EXPECT_GE(testing_support::expectButtonsInReach(testing_support::kInReach), 3);  // pause, rate, share
}

}  // namespace
}  // namespace snakes_test
