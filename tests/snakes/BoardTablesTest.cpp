// SPDX-License-Identifier: MIT
// Every foot and head of the three boards, through the real screen: a piece one square short
// rolls a 1 and must end on the table's destination, with the jump's sounds and, for snakes, a shake.
#include <gtest/gtest.h>
#include <ostream>
#include "SnakeMatchTest.h"
#include "audio/GameClips.h"
#include "platform/core/Json.h"
#include "snakes/BoardTables.h"
#include "snakes/CameraShake.h"

namespace snakes_test {
namespace {

// One row of a board's table, with the kind reduced to snake or ladder.
struct Landing {
    int board, from, to;
    bool snake;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Landing; without it a failure would show raw bytes.
void PrintTo(const Landing& l, std::ostream* os) {
    *os << "board " << l.board << (l.snake ? " snake " : " ladder ") << l.from << " to " << l.to;
}

// Reads the game's own tables, so a jump added there gets its test without a change here.
std::vector<Landing> everyJump() {
    std::vector<Landing> all;
    for (int b = 0; b < snakes::kBoardCount; ++b)
        for (const snakes::Jump& j : snakes::boardJumps(b))
            all.push_back({b, j.from, j.to, j.kind == snakes::JumpKind::Snake});
    return all;
}

class BoardJumps : public SnakeMatchTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(BoardJumps, EndingOnAStartJumpsToTheTablesDestination) {
    const Landing& l = GetParam();
    startMatch(1, {}, l.board);
    // For a jump at 17 the piece waits on 16. A jump at 1 has no square before it, so the piece
    // rolls from where startMatch left it.
    if (l.from > 1) place(0, l.from - 1);
    roll(1);

    PlayerInfo& p = piece(0);
    // PlayerPos is already the destination here, while the piece on screen still has to slide
    // there.
    EXPECT_EQ(p.PlayerPos, l.to);
    auto second = soundsOf("audioPlayer");
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back(), audio::clip::kSnake[l.snake ? 10 : 9]);
    eng::Fields shake;
    comp<CameraShake>().inspect(shake);
    // One comparison covers both kinds: a snake must shake the camera and a ladder must not.
    EXPECT_EQ(shake.json()["shaking"].get<bool>(), l.snake);
    if (l.to == 100) {
        // Board 0's top ladder finishes the piece: a single seat has won.
        EXPECT_TRUE(p.finish);
        EXPECT_EQ(p.PlayerRate(), 1);
        EXPECT_TRUE(gm().Win);
        return;
    }
    advance(0.35f);  // the 0.2 s slide and the re-arrangement at 0.3 s
    EXPECT_TRUE(p.gameObject().position() == anchor(l.to));
}

// Test names must be unique and free of spaces; board, kind and start square together ensure that,
// as in board1_snake17.
INSTANTIATE_TEST_SUITE_P(AllBoards, BoardJumps, ::testing::ValuesIn(everyJump()), [](const auto& info) {
    const Landing& l = info.param;
    return "board" + std::to_string(l.board) + (l.snake ? "_snake" : "_ladder") + std::to_string(l.from);
});

// A roll of `face` from `from` that must end on `square`, with no jump after it.
struct Stay {
    const char* name;
    int board, from, face, square;
};

void PrintTo(const Stay& s, std::ostream* os) {
    *os << "board " << s.board << " square " << s.from << " face " << s.face << " ends on " << s.square;
}

class NoJump : public SnakeMatchTest, public ::testing::WithParamInterface<Stay> {};

TEST_P(NoJump, TheWalksEndIsKept) {
    const Stay& s = GetParam();
    startMatch(1, {}, s.board);
    place(0, s.from);
    roll(s.face);
    EXPECT_EQ(piece(0).PlayerPos, s.square);
    // Jumps play their sounds on this player, so silence shows that none began, even one that led
    // back to the same square.
    EXPECT_TRUE(soundsOf("audioPlayer").empty());
}

// The first row walks from 2 over 3 and 4 to 5, so only the last square may trigger a jump. Boards
// 7 and -1 lie outside the tables on either side and must act as boards without jumps.
INSTANTIATE_TEST_SUITE_P(Squares, NoJump,
                         ::testing::Values(Stay{"PassingOverALadderFoot", 0, 2, 3, 5},
                                           Stay{"NinetyNineOnBoard0", 0, 97, 2, 99},
                                           Stay{"NinetyNineOnBoard1", 1, 98, 1, 99},
                                           Stay{"UnknownBoardHasNoLadders", 7, 3, 1, 4},
                                           Stay{"UnknownBoardHasNoSnakes", -1, 16, 1, 17}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace snakes_test
