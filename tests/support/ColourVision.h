// SPDX-License-Identifier: MIT
#pragma once
// Colours as a player with a colour-vision deficiency sees them: a standard simulation applied
// to a frame's pixels, and how far apart two colours then look.
#include <array>
#include <cstdint>
#include <vector>
#include "platform/render/Image.h"

namespace testing_support {

using VisionMatrix = std::array<std::array<double, 3>, 3>;

struct Vision {
    const char* name;
    VisionMatrix m;
};
// Normal sight, then protanopia, deuteranopia and tritanopia at full severity.
extern const std::array<Vision, 4> kVisions;

// The CIELAB distance (D65) between two pixels seen through the vision.
double seenApart(uint32_t a, uint32_t b, const VisionMatrix& m);

// At the size of a yard's corner or a piece (about 17 to 30 px), a difference of 20 CIELAB
// units is a plain difference of colour, some eight times the just noticeable one (2.3), leaving
// room for the small field, which roughly triples the difference needed.
inline constexpr double kSeenApart = 20;

// Two marks differ when under `shared` of what either covers is common to both: half for
// symbols of different shapes; digits of one font share more of their strokes, and a quarter of
// their ink apart is a whole stroke of difference.
bool marksDiffer(const std::vector<bool>& a, const std::vector<bool>& b, double shared = 0.5);

}  // namespace testing_support
