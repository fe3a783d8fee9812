// SPDX-License-Identifier: MIT
// Captures at the end of a move, and the safe "Star" squares.
#include <ostream>
#include "LudoTest.h"

namespace ludo_test {
namespace {

// A token already on the landing square, and whether the move should send it back to its yard.
struct Stander {
    int token;
    bool captured;
};

struct CaptureRow {
    const char* name;
    int players;
    int mover, from, roll;
    // Given separately because it is not always from + roll: a token in the yard (step 0) that
    // rolls a 6 lands on step 1.
    int landing;                    // the mover's step after the move
    std::vector<Stander> standing;  // tokens on the landing square
    // The turn after the move. A capture keeps it with the mover even on a 3, a 6 keeps it without
    // one, and otherwise it passes on, as from Red to Blue.
    const char* next;
};

// GoogleTest finds this by argument lookup when it prints a row, so it has to stay in the
// namespace of CaptureRow.
void PrintTo(const CaptureRow& r, std::ostream* os) {
    *os << ludo::tokenName(r.mover) << " step " << r.from << " roll " << r.roll << " lands on " << r.landing << ", "
        << r.players << " players";
}

class LudoCapture : public LudoTest, public ::testing::WithParamInterface<CaptureRow> {};

TEST_P(LudoCapture, OpponentsOnTheLastSquareGoHome) {
    const CaptureRow& r = GetParam();
    openMatch(r.players);
    const int colour = ludo::colourOf(r.mover);
    // Some rows move a Green token, so the turn is set by hand before the roll.
    gm().playTurn = ludo::kTurn[colour];
    place(r.mover, r.from);
    // Steps count from 1 and the path from 0, so landing step 16 is PathBlocks[colour][15].
    GameObject* target = gm().PathBlocks[colour][r.landing - 1];
    // Each colour counts steps from its own start, so the shared square is looked up as a step on
    // the stander's own path.
    for (const Stander& s : r.standing) place(s.token, stepOn(ludo::colourOf(s.token), target));
    step();
    roll(r.roll);
    // Cleared after the roll, so that the count below holds only the move's sounds, one dismissal
    // for each captured token.
    eng::SoundLog::clear();
    moveToken(r.mover);
    int captured = 0;
    for (const Stander& s : r.standing) {
        SCOPED_TRACE(s.token);
        if (s.captured) {
            ++captured;
            EXPECT_EQ(gm().Steps[s.token], 0);
            EXPECT_EQ(col(s.token), "none");
            EXPECT_EQ(gm().token[s.token]->position(), gm().Pos[s.token]);
        } else {
            EXPECT_GT(gm().Steps[s.token], 0);
            EXPECT_EQ(col(s.token), target->name);
        }
    }
    EXPECT_EQ(plays(audio::clip::kPlayerDismiss), captured);
    EXPECT_EQ(gm().playTurn, r.next);
    EXPECT_EQ(gm().curPlayer, target->name);
}

// Red's path: step 1 is its start ("Star"), step 9 a star square, other steps plain squares.
INSTANTIATE_TEST_SUITE_P(
    Cases, LudoCapture,
    ::testing::Values(
        CaptureRow{
            "GreenAndBlueTogether", 4, tok(Red, 0), 13, 3, 16, {{tok(Green, 0), true}, {tok(Blue, 2), true}}, "RED"},
        CaptureRow{
            "SeveralOfOneColour", 4, tok(Red, 0), 20, 5, 25, {{tok(Yellow, 0), true}, {tok(Yellow, 3), true}}, "RED"},
        CaptureRow{"NotOnAStar", 4, tok(Red, 0), 5, 4, 9, {{tok(Yellow, 1), false}}, "BLUE"},
        CaptureRow{"NotOnTheStartSquare", 4, tok(Red, 0), 0, 6, 1, {{tok(Green, 1), false}}, "RED"},
        CaptureRow{"NeverItsOwnColour", 4, tok(Green, 0), 10, 2, 12, {{tok(Green, 1), false}}, "YELLOW"},
        CaptureRow{"ThreePlayers", 3, tok(Red, 1), 30, 4, 34, {{tok(Blue, 0), true}}, "RED"},
        CaptureRow{"TwoPlayers", 2, tok(Green, 2), 30, 1, 31, {{tok(Red, 3), true}}, "GREEN"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LudoTest, TokensPassedOverAreNotCaptured) {
    openMatch(4);
    place(tok(Red, 0), 10);
    // Index 11 is Red's step 12, between the start at 10 and the landing at 15.
    GameObject* passed = gm().PathBlocks[Red][11];
    place(tok(Blue, 0), stepOn(Blue, passed));
    step();
    roll(5);
    moveToken(tok(Red, 0));
    EXPECT_EQ(col(tok(Blue, 0)), passed->name);
    EXPECT_EQ(gm().playTurn, "BLUE");
}

}  // namespace
}  // namespace ludo_test
