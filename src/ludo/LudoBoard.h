// SPDX-License-Identifier: MIT
#pragma once
// The classic Ludo cross: 15 × 15 cells, the four yards in the corners (Blue top left, Green top
// right, Yellow bottom right, Red bottom left, so the turn RED, BLUE, GREEN, YELLOW goes round
// clockwise), a shared track of 52 squares, a home column of five squares per colour and the
// four houses in the middle. Rows run top to bottom, columns left to right.
#include <array>
#include <string>
#include <vector>
#include "Board.h"
#include "platform/core/Math.h"

namespace ludo_board {

constexpr int kCells = 15;
constexpr float kCell = 0.4f;             // world units per cell
constexpr eng::Vec3 kCentre{0, 0.2f, 0};  // the board's centre in the world
constexpr int kTrack = 52;
constexpr int kHomeColumn = 5;
constexpr int kPathLength = kTrack - 1 + kHomeColumn + 1;  // 57: start, 50 more, column, house

struct Cell {
    int row, col;
};

eng::Vec3 cellPosition(Cell c);
// The shared track, clockwise from Blue's start square.
const std::array<Cell, kTrack>& track();
// Track index of the colour's start square (ludo::Colour order: Red, Green, Blue, Yellow).
int startIndex(int colour);
// The four start squares and the four star squares, eight squares ahead of each start.
bool isSafe(int trackIndex);
// The colour whose start square this is, or -1.
int startOf(int trackIndex);
// Squares' names: "Star" for the safe ones; every other name is the square's own.
std::string trackName(int trackIndex);
std::string homeColumnName(int colour, int i);  // "Red Safe House 1" ... 5
std::string houseName(int colour);              // "Red House"
const std::array<Cell, kHomeColumn>& homeColumn(int colour);
eng::Vec3 housePosition(int colour);
// The colour's yard: its 6 × 6 corner and the four token spots (numerals I to IV).
Cell yardCorner(int colour);  // top-left cell
eng::Vec3 yardCentre(int colour);
eng::Vec3 yardSpot(int colour, int numeral);
// Where the dice stands while the colour is to play: beside the board, next to its yard.
eng::Vec3 dicePlace(int colour);
// The colour's player plate, holding the dice place.
eng::Vec3 platePlace(int colour);

// The same board for the rules alone (the simulator's), without the screen's objects.
ludo::Board rulesBoard();

}  // namespace ludo_board
