// SPDX-License-Identifier: MIT
#pragma once
// The board as the rules see it: each colour's path as a list of squares, a square shared by
// several paths being the same square in each, and which squares are safe. The match screen
// builds it from its square objects, the simulator from the board's layout; both then play by
// the same rules (MatchState).
#include <array>
#include <cstdint>
#include <vector>
#include "Families.h"

namespace ludo {

class Board {
public:
    // One square of a path: `key` tells squares apart (the same key in two paths is one shared
    // square), `safe` whether nobody is captured on it.
    struct Square {
        intptr_t key;
        bool safe;
    };
    static Board fromPaths(const std::array<std::vector<Square>, kColours>& paths);

    // The path's length n: step n is the house.
    int length(int colour) const { return int(path_[colour].size()); }
    // The square a token of the colour stands on at step 1 .. n.
    int square(int colour, int step) const { return path_[colour][step - 1]; }
    bool safe(int square) const { return safe_[square]; }
    int squares() const { return int(safe_.size()); }
    // The step at which the colour's path reaches the square; 0 when it never does.
    int stepAt(int colour, int square) const { return stepAt_[colour][square]; }

    bool operator==(const Board&) const = default;

private:
    std::array<std::vector<int>, kColours> path_;
    std::vector<bool> safe_;
    std::array<std::vector<int>, kColours> stepAt_;
};

}  // namespace ludo
