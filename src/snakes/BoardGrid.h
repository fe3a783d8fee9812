// SPDX-License-Identifier: MIT
#pragma once
// Where the squares sit on a board: ten by ten, square 1 bottom left, rows alternating
// direction. The board picture and the square anchors of the match screen both use it.
#include "platform/core/Math.h"

namespace snakes {

constexpr int kSquares = 100;
constexpr int kGridSide = 10;

struct Cell {
    int column;  // 0 at the left
    int row;     // 0 at the bottom
};

constexpr Cell cellOf(int square) {
    int i = square - 1;
    int row = i / kGridSide;
    int step = i % kGridSide;
    return {row % 2 == 0 ? step : kGridSide - 1 - step, row};
}

}  // namespace snakes
