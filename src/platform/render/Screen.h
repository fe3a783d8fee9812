// SPDX-License-Identifier: MIT
#pragma once
// The window and where things land in it: the 5:8 viewport (letterboxed), the camera's world
// view and the canvas's reference pixels, all mapped to window pixels (origin top left).
#include "../core/Math.h"
#include "Reference.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

class Screen {
public:
    static inline int width = reference::kWidth, height = reference::kHeight;  // window (or offscreen surface) pixels
    static Rect viewport();
    static Vec2 worldToScreen(Vec3 world);
    static Vec3 screenToWorld(Vec2 screen);
    static float worldPixels();  // window pixels per world unit
    static float canvasScale();  // window pixels per reference pixel
    static Vec2 canvasToScreen(Vec3 canvas);
    static Vec2 screenToCanvas(Vec2 screen);
};

}  // namespace eng
