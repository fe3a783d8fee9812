// SPDX-License-Identifier: MIT
#include "BoardTables.h"

namespace snakes {

namespace {
// Holds each board's jumps as a fixed list and finds the one starting on a given square. jumpFrom
// scans the list boardJumps picks, so an unknown board simply has no jumps.
constexpr JumpKind L = JumpKind::Ladder;
constexpr JumpKind S = JumpKind::Snake;

// Within a board no jump ends where another starts, so one lookup settles a landing. Only board 0
// has a ladder to 100, from 80.
const std::vector<Jump> kBoards[kBoardCount] = {
    {{L, 1, 38},
     {L, 4, 14},
     {L, 9, 31},
     {L, 21, 42},
     {L, 28, 84},
     {L, 51, 67},
     {L, 71, 91},
     {L, 80, 100},
     {S, 17, 7},
     {S, 54, 34},
     {S, 62, 19},
     {S, 64, 60},
     {S, 87, 24},
     {S, 93, 73},
     {S, 95, 75},
     {S, 98, 79}},
    {{L, 1, 38},
     {L, 4, 14},
     {L, 9, 31},
     {L, 21, 42},
     {L, 28, 84},
     {L, 51, 67},
     {L, 72, 91},
     {L, 80, 99},
     {S, 17, 7},
     {S, 54, 34},
     {S, 62, 19},
     {S, 64, 60},
     {S, 87, 36},
     {S, 93, 73},
     {S, 95, 75},
     {S, 98, 79}},
    {{L, 8, 31},
     {L, 17, 35},
     {L, 21, 42},
     {L, 24, 56},
     {L, 28, 84},
     {L, 72, 91},
     {L, 78, 97},
     {S, 19, 5},
     {S, 26, 6},
     {S, 64, 60},
     {S, 68, 13},
     {S, 94, 67},
     {S, 95, 75},
     {S, 99, 80}},
};
// Lives as long as the program, so boardJumps can return a reference to it.
const std::vector<Jump> kNone;
}  // namespace

const std::vector<Jump>& boardJumps(int board) { return board >= 0 && board < kBoardCount ? kBoards[board] : kNone; }

std::optional<Jump> jumpFrom(int board, int square) {
    for (const Jump& j : boardJumps(board))
        if (j.from == square) return j;
    return std::nullopt;
}

}  // namespace snakes
