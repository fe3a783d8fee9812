// SPDX-License-Identifier: MIT
#pragma once
// Drawing things that share one place: where each of n is drawn inside the place's cell, and a
// drawn offset that settles there smoothly and lets a sudden move (a capture, a slide) be seen
// travelling instead of jumping. Positions stay as the game set them; only the picture (and so
// where the finger finds it) moves.
#include <unordered_map>
#include "../core/GameObject.h"

namespace eng {

// The i-th of n sharing one cell: its offset from the cell's middle in cell widths, and the
// scale it is drawn at, so that all n fit inside the cell and none hides another.
Vec3 stackSpot(int i, int n);
float stackScale(int n);

class DrawnStack {
public:
    // Moves `o`'s drawn offset toward `offset` (world units) and its drawn scale toward `scale`,
    // over a frame of `dt` game seconds. `lift` is added on top at once (a hop). False when
    // it changed nothing: the picture had settled there.
    bool settle(GameObject& o, Vec3 offset, float scale, float dt, Vec3 lift = {});
    void forget() { seen_.clear(); }

private:
    struct Seen {
        Vec3 position;  // last frame's
        Vec3 offset;    // the eased drawn offset, without the lift
        bool travelling = false;
    };
    std::unordered_map<const GameObject*, Seen> seen_;
};

}  // namespace eng
