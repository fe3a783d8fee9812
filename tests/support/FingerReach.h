// SPDX-License-Identifier: MIT
#pragma once
// A finger's reach: 40 x 40 pixels of the 540 x 864 screen around what can be pressed.
#include <vector>
#include "platform/core/Math.h"

namespace testing_support {

// Just inside the reach's corners and edges, in reference pixels from the centre.
inline const std::vector<eng::Vec2> kInReach = {{19, 19}, {-19, 19}, {19, -19}, {-19, -19}, {19, 0}, {0, -19}};

// A window point `by` reference pixels from `centre`.
eng::Vec2 off(eng::Vec2 centre, eng::Vec2 by);

// Every button and touch area a person could press now takes the press at each point of
// `points` around its centre, through the finger's own hit test; returns how many were checked.
int expectButtonsInReach(const std::vector<eng::Vec2>& points);

}  // namespace testing_support
