// SPDX-License-Identifier: MIT
#include "Board.h"
#include <map>

namespace ludo {

Board Board::fromPaths(const std::array<std::vector<Square>, kColours>& paths) {
    Board b;
    // Squares are numbered in the order they first appear, so two boards built from the same
    // shape compare equal whatever their keys.
    std::map<intptr_t, int> number;
    for (int c = 0; c < kColours; ++c)
        for (const Square& sq : paths[c]) {
            auto [it, added] = number.try_emplace(sq.key, int(b.safe_.size()));
            if (added) b.safe_.push_back(sq.safe);
            b.path_[c].push_back(it->second);
        }
    for (int c = 0; c < kColours; ++c) {
        b.stepAt_[c].assign(b.safe_.size(), 0);
        for (int s = 1; s <= b.length(c); ++s)
            if (!b.stepAt_[c][b.square(c, s)]) b.stepAt_[c][b.square(c, s)] = s;
    }
    return b;
}

}  // namespace ludo
