// SPDX-License-Identifier: MIT
#pragma once
// Where the photo comes from and how big its share window grows, for a screen of W × H pixels.
#include "platform/core/Math.h"
#include "platform/render/Screen.h"

namespace Orlix::SharingSystem {

// The part of the frame the photo takes, in pixels from the bottom-left corner: the whole
// screen, or the centred square across its shorter side.
eng::Rect captureRect(int W, int H, bool takeFullScreen);
// The share window's size in screen pixels.
eng::Vec2 windowSize(int W, int H, bool takeFullScreen);

}  // namespace Orlix::SharingSystem
