// SPDX-License-Identifier: MIT
#pragma once
// Shapes as signed distance fields: the distance in pixels from a point to the shape's edge,
// negative inside. The painter turns the distance into anti-aliased coverage, so every edge is
// smooth at any size. Coordinates are image pixels, x right, y down; pixel (i, j) has its centre
// at (i + 0.5, j + 0.5).
#include <functional>
#include <vector>
#include "../core/Math.h"

namespace art {

using eng::Vec2;

struct Shape {
    std::function<float(float x, float y)> distance;
    // Bounds outside which the shape is certainly empty (pixels; the painter widens them for blur).
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    float operator()(float x, float y) const { return distance(x, y); }
};

Shape circle(Vec2 centre, float radius);
// A ring centred on the circle of `radius`, `thickness` wide.
Shape ring(Vec2 centre, float radius, float thickness);
Shape ellipse(Vec2 centre, float rx, float ry);
// Top-left corner, size and corner radius (clamped to half the shorter side).
Shape roundRect(float x, float y, float w, float h, float radius);
// An arc of the circle of `radius`, `thickness` wide with round caps, from angle a0 to a1
// (radians, clockwise on screen, 0 straight up).
Shape arc(Vec2 centre, float radius, float thickness, float a0, float a1);
// A line from a to b with round caps, `thickness` wide.
Shape capsule(Vec2 a, Vec2 b, float thickness);
// A polyline of capsules, for check marks and glyph strokes.
Shape polyline(const std::vector<Vec2>& points, float thickness);
// Any simple polygon, convex or not (stars, arrows), points in order.
Shape polygon(std::vector<Vec2> points);
Shape triangle(Vec2 a, Vec2 b, Vec2 c);
// A regular polygon with `sides` corners; rotation in radians, 0 puts a corner straight up.
Shape regularPolygon(Vec2 centre, float radius, int sides, float rotation = 0);
// A star of `points` tips; rotation in radians, 0 puts a tip straight up.
Shape star(Vec2 centre, float outer, float inner, int points = 5, float rotation = 0);
// An arrow from `from` to `to`: a shaft of `shaft` width and a head `headWidth` wide, `headLength` long.
Shape arrow(Vec2 from, Vec2 to, float shaft, float headWidth, float headLength);

// Combinations (exact enough for anti-aliasing; distances inside combined shapes are approximate).
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);  // a with b cut away
Shape intersect(Shape a, Shape b);
Shape inflate(Shape s, float by);         // grown by `by` pixels (negative: shrunk); rounds corners
Shape outline(Shape s, float thickness);  // a band `thickness` wide centred on the edge
Shape translate(Shape s, Vec2 by);
Shape rotate(Shape s, Vec2 pivot, float radians);  // clockwise on screen

}  // namespace art
