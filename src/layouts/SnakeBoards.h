// SPDX-License-Identifier: MIT
#pragma once
// Where the Snakes & Ladders board sits on the match screen, and its 100 square anchors.
#include <vector>
#include "platform/core/GameObject.h"

namespace layouts {

// The board's grid: 10 × 10 cells of kSnakeCell world units around kSnakeBoardCentre.
inline constexpr float kSnakeCell = 0.42f;
inline const eng::Vec3 kSnakeBoardCentre{0, 0.55f, 0};

// Anchors "Square1" .. "Square100" under `parent`, in path order.
std::vector<eng::GameObject*> buildSnakeRoads(eng::GameObject& parent);

}  // namespace layouts
