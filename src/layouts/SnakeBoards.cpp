// SPDX-License-Identifier: MIT
#include "SnakeBoards.h"
#include <string>
#include "platform/core/Engine.h"
#include "snakes/BoardGrid.h"

namespace layouts {

// Places one object per square, centred on the board. With a side of 10, half is 4.5, so column 0
// sits 4.5 * 0.42 = 1.89 left of the centre and column 9 as far right. roads[k - 1] holds square
// k.
std::vector<eng::GameObject*> buildSnakeRoads(eng::GameObject& parent) {
    std::vector<eng::GameObject*> roads;
    for (int k = 1; k <= snakes::kSquares; ++k) {
        snakes::Cell c = snakes::cellOf(k);
        auto& o = eng::engine().create("Square" + std::to_string(k), &parent);
        float half = (snakes::kGridSide - 1) / 2.f;
        o.localPosition = {kSnakeBoardCentre.x + (c.column - half) * kSnakeCell,
                           kSnakeBoardCentre.y + (c.row - half) * kSnakeCell, 0};
        roads.push_back(&o);
    }
    return roads;
}

}  // namespace layouts
