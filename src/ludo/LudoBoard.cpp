// SPDX-License-Identifier: MIT
#include "LudoBoard.h"
#include "Families.h"

namespace ludo_board {

using ludo::Blue;
using ludo::Green;
using ludo::Red;
using ludo::Yellow;

eng::Vec3 cellPosition(Cell c) { return {kCentre.x + (c.col - 7) * kCell, kCentre.y + (7 - c.row) * kCell, 0}; }

const std::array<Cell, kTrack>& track() {
    static const std::array<Cell, kTrack> t = [] {
        std::array<Cell, kTrack> out{};
        int i = 0;
        auto run = [&](int r0, int c0, int dr, int dc, int count) {
            for (int j = 0; j < count; ++j) out[i++] = {r0 + dr * j, c0 + dc * j};
        };
        run(6, 1, 0, 1, 5);   // left arm, upper row, inwards
        run(5, 6, -1, 0, 6);  // top arm, left column, up
        run(0, 7, 0, 1, 1);
        run(0, 8, 1, 0, 6);  // top arm, right column, down
        run(6, 9, 0, 1, 6);  // right arm, upper row, out
        run(7, 14, 0, 1, 1);
        run(8, 14, 0, -1, 6);  // right arm, lower row, in
        run(9, 8, 1, 0, 6);    // bottom arm, right column, down
        run(14, 7, 0, 1, 1);
        run(14, 6, -1, 0, 6);  // bottom arm, left column, up
        run(8, 5, 0, -1, 6);   // left arm, lower row, out
        run(7, 0, 0, 1, 1);
        run(6, 0, 0, 1, 1);
        return out;
    }();
    return t;
}

int startIndex(int colour) {
    static constexpr int kStart[4] = {39, 13, 0, 26};  // Red, Green, Blue, Yellow
    return kStart[colour];
}

int startOf(int trackIndex) {
    for (int c = 0; c < ludo::kColours; ++c)
        if (startIndex(c) == trackIndex) return c;
    return -1;
}

bool isSafe(int trackIndex) { return trackIndex % 13 == 0 || trackIndex % 13 == 8; }

std::string trackName(int trackIndex) {
    return isSafe(trackIndex) ? "Star" : "Track " + std::to_string(trackIndex + 1);
}

std::string homeColumnName(int colour, int i) {
    return std::string(ludo::kColourName[colour]) + " Safe House " + std::to_string(i + 1);
}

std::string houseName(int colour) { return std::string(ludo::kColourName[colour]) + " House"; }

const std::array<Cell, kHomeColumn>& homeColumn(int colour) {
    // From the entry to the middle.
    static const std::array<std::array<Cell, kHomeColumn>, 4> cols = {{
        {{{13, 7}, {12, 7}, {11, 7}, {10, 7}, {9, 7}}},  // Red, bottom arm, up
        {{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}}},      // Green, top arm, down
        {{{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}},      // Blue, left arm, right
        {{{7, 13}, {7, 12}, {7, 11}, {7, 10}, {7, 9}}},  // Yellow, right arm, left
    }};
    return cols[colour];
}

eng::Vec3 housePosition(int colour) {
    // The middle of the colour's triangle in the centre square.
    static constexpr float kDx[4] = {0, 0, -1, 1}, kDy[4] = {-1, 1, 0, 0};
    return {kCentre.x + kDx[colour] * kCell, kCentre.y + kDy[colour] * kCell, 0};
}

Cell yardCorner(int colour) {
    static constexpr Cell kCorner[4] = {{9, 0}, {0, 9}, {0, 0}, {9, 9}};
    return kCorner[colour];
}

eng::Vec3 yardCentre(int colour) {
    Cell c = yardCorner(colour);
    eng::Vec3 a = cellPosition(c), b = cellPosition({c.row + 5, c.col + 5});
    return (a + b) * 0.5f;
}

eng::Vec3 yardSpot(int colour, int numeral) {
    constexpr float kSpread = 0.55f;
    const float dx = numeral % 2 ? kSpread : -kSpread, dy = numeral < 2 ? kSpread : -kSpread;
    return yardCentre(colour) + eng::Vec3{dx, dy, 0};
}

eng::Vec3 platePlace(int colour) {
    const bool top = colour == Blue || colour == Green, left = colour == Blue || colour == Red;
    const float edge = kCentre.y + (top ? 1 : -1) * (kCells * kCell / 2);
    return {left ? -1.75f : 1.75f, edge + (top ? 0.72f : -0.72f), 0};
}

eng::Vec3 dicePlace(int colour) {
    const bool left = colour == Blue || colour == Red;
    return platePlace(colour) + eng::Vec3{left ? -0.5f : 0.5f, 0, 0};
}

ludo::Board rulesBoard() {
    // Keys: the track index, then each home column square and house after the track.
    std::array<std::vector<ludo::Board::Square>, ludo::kColours> paths;
    for (int c = 0; c < ludo::kColours; ++c) {
        for (int i = 0; i < kTrack - 1; ++i) {
            const int t = (startIndex(c) + i) % kTrack;
            paths[c].push_back({t, isSafe(t)});
        }
        for (int i = 0; i <= kHomeColumn; ++i) paths[c].push_back({kTrack + c * (kHomeColumn + 1) + i, false});
    }
    return ludo::Board::fromPaths(paths);
}

}  // namespace ludo_board
