// SPDX-License-Identifier: MIT
#pragma once
// The sizes of the setup screen's buttons: they rest at full size; small ones dip when pressed,
// the two big ones swell.
#include "platform/core/Math.h"

namespace frontend {

inline constexpr eng::Vec3 kFull{1, 1, 1};
inline constexpr eng::Vec3 kDip{0.9f, 0.9f, 1};
inline constexpr eng::Vec3 kSwell{1.05f, 1.05f, 1.05f};

}  // namespace frontend
