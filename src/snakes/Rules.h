// SPDX-License-Identifier: MIT
#pragma once
// What one roll does in a Snakes & Ladders turn, apart from the pieces and the die. The match
// asks these questions here; the jumps of each board are in BoardTables.h.
#include <cstddef>
#include <vector>

namespace snakes {

// The square a roll of `face` leaves a piece on: `face` squares on, or where it is when that
// would carry it past the goal (square `squares`), which must be reached exactly.
constexpr int squareAfterRoll(int square, int face, int squares) {
    return square + face <= squares ? square + face : square;
}

// The seat a turn handed to seat `asked` (the mover + 1) goes to: the last roll, a six, gives the
// mover another turn, and past the last seat in play comes seat 0.
constexpr int seatAsked(int asked, int lastRoll, int playerCount) {
    if (lastRoll == 6) asked -= 1;
    return asked < playerCount ? asked : 0;
}

// `seat`, or the next seat in play after it that has not finished (`finished[i]` is seat i's).
inline int firstUnfinished(int seat, int playerCount, const std::vector<bool>& finished) {
    // The end of the match leaves one unfinished seat; the bound only guards against a loop.
    for (size_t tries = 0; tries < finished.size() && size_t(seat) < finished.size() && finished[size_t(seat)]; ++tries)
        seat = seat + 1 < playerCount ? seat + 1 : 0;
    return seat;
}

}  // namespace snakes
