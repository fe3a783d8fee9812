// SPDX-License-Identifier: MIT
#pragma once
// A picture scaled, turned and mirrored in software, for renderers that blit pixels instead
// of asking a GPU to transform quads.
#include "../core/Math.h"
#include "Image.h"

namespace eng {

struct Resampled {
    Image image;          // the smallest box holding the turned picture
    Vec2 topLeft;         // the box's top-left corner relative to the picture's centre
    bool opaque = false;  // every pixel fully opaque: it can be copied, not blended
};

// `w` × `h` output pixels, turned `angle` degrees clockwise on screen about the centre; bilinear,
// with transparent, anti-aliased borders.
Resampled resample(const Image& src, float w, float h, float angle, bool flipX, bool flipY);

}  // namespace eng
