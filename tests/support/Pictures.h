// SPDX-License-Identifier: MIT
#pragma once
// Reading rendered frames the way a player looks at them: colours at a point, and how well a
// text or symbol stands out from what is behind it.
#include "platform/core/Math.h"
#include "platform/render/Image.h"

namespace testing_support {

// The current frame as drawn headless in a window of that size (pressing afterwards still
// maps the usual 540 × 864).
eng::Image shot(int width = 540, int height = 864);

// The mean colour of the (2r+1)² pixels around a window pixel.
eng::Color colourAt(const eng::Image& img, eng::Vec2 at, int r = 2);
// The contrast ratio of two colours, 1 to 21 (relative luminance, as for readable text).
double contrast(eng::Color a, eng::Color b);
// Inside a box of the frame (centre and half sizes in pixels): the contrast between the most
// common colour there (the background) and the pixel that differs most from it (the glyphs).
double textContrast(const eng::Image& img, eng::Vec2 centre, eng::Vec2 half);

}  // namespace testing_support
