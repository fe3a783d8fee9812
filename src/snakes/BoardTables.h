// SPDX-License-Identifier: MIT
#pragma once
// The ladders and snakes of the three boards, by square number (1 to 100).
#include <optional>
#include <vector>

namespace snakes {

enum class JumpKind { Ladder, Snake };

struct Jump {
    JumpKind kind;
    int from;  // foot of a ladder, head of a snake
    int to;    // top of a ladder, tail of a snake
};

constexpr int kBoardCount = 3;

// Every jump of a board; empty for a number that is not a board.
const std::vector<Jump>& boardJumps(int board);
// The jump that starts on `square` of `board`, if any.
std::optional<Jump> jumpFrom(int board, int square);

}  // namespace snakes
