// Tokens that share a square: each one is drawn where the finger can reach it, and the press
// goes to the token that can move.
#include "LudoTest.h"
#include "platform/input/Pointer.h"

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

}  // namespace
}  // namespace ludo_test
