// SPDX-License-Identifier: MIT
#include "Sdf.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace art {

namespace {

// Builds shapes as closures that return a signed distance, each paired with a bounding box.
// Primitives compute their distance directly, while stars, arrows and triangles only list corners
// and hand them to polygon. Combinators take shapes by value, move their distance functions into a
// new closure and derive a new box, so a composed shape owns all it needs and every evaluation
// runs down the whole tree. A box must enclose its shape, because the painter looks just a small
// margin beyond it.
constexpr float kPi = 3.14159265358979f;

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Distance from p to the segment ab.
float segment(float px, float py, Vec2 a, Vec2 b) {
    float bx = b.x - a.x, by = b.y - a.y, qx = px - a.x, qy = py - a.y;
    float len2 = bx * bx + by * by;
    // Clamping the projection makes points past an end measure to that end: for (0, 0) to (10, 0),
    // the point (13, 4) gives 5. A zero-length segment counts as the point a.
    float t = len2 > 0 ? std::clamp((qx * bx + qy * by) / len2, 0.f, 1.f) : 0.f;
    return length(qx - bx * t, qy - by * t);
}

Shape boxed(std::function<float(float, float)> d, float x0, float y0, float x1, float y1) {
    return Shape{std::move(d), x0, y0, x1, y1};
}

Shape boundsOf(std::function<float(float, float)> d, const std::vector<Vec2>& pts, float pad) {
    // The box starts inside out, so the first point sets all four sides.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return boxed(std::move(d), x0 - pad, y0 - pad, x1 + pad, y1 + pad);
}

}  // namespace

Shape circle(Vec2 c, float r) {
    return boxed([=](float x, float y) { return length(x - c.x, y - c.y) - r; }, c.x - r, c.y - r, c.x + r, c.y + r);
}

Shape ring(Vec2 c, float r, float t) {
    float h = t * 0.5f, o = r + h;
    // Distance from the centre line less half the thickness: with r = 10 and t = 4, a point 11
    // from the centre gives 1 - 2 = -1, inside.
    return boxed([=](float x, float y) { return std::abs(length(x - c.x, y - c.y) - r) - h; }, c.x - o, c.y - o,
                 c.x + o, c.y + o);
}

Shape arc(Vec2 c, float r, float t, float a0, float a1) {
    float h = t * 0.5f, o = r + h;
    if (a1 < a0) std::swap(a0, a1);
    // Centres of the round caps, using the same clockwise-from-up angles as the test below.
    Vec2 e0{c.x + r * std::sin(a0), c.y - r * std::cos(a0)}, e1{c.x + r * std::sin(a1), c.y - r * std::cos(a1)};
    return boxed(
        [=](float x, float y) {
            float dx = x - c.x, dy = y - c.y;
            float a = std::atan2(dx, -dy);  // clockwise from up
            // Bring the angle into [a0, a0 + 2π) to test the span.
            while (a < a0) a += 2 * kPi;
            while (a >= a0 + 2 * kPi) a -= 2 * kPi;
            // Within the span the ring's distance holds; elsewhere the nearer cap decides. A span
            // of a full turn or more always takes this branch and closes the ring.
            if (a <= a1) return std::abs(length(dx, dy) - r) - h;
            return std::min(length(x - e0.x, y - e0.y), length(x - e1.x, y - e1.y)) - h;
        },
        c.x - o, c.y - o, c.x + o, c.y + o);
}

Shape ellipse(Vec2 c, float rx, float ry) {
    // Scaled-circle distance, corrected by the gradient length: good near the edge, which is
    // where anti-aliasing looks.
    return boxed(
        [=](float x, float y) {
            float u = (x - c.x) / rx, v = (y - c.y) / ry;
            float k = length(u, v);
            float g = length(u / rx, v / ry);
            // With rx = 10 and ry = 5, a point 12 right of the centre has k = 1.2 and g = 0.12,
            // giving 2. At the centre the gradient vanishes, so the shorter radius stands in for
            // the depth. Both radii must be non-zero.
            return g > 1e-6f ? (k - 1) * k / g : -std::min(rx, ry);
        },
        c.x - rx, c.y - ry, c.x + rx, c.y + ry);
}

Shape roundRect(float x, float y, float w, float h, float radius) {
    float r = std::clamp(radius, 0.f, std::min(w, h) * 0.5f);
    float cx = x + w * 0.5f, cy = y + h * 0.5f, hx = w * 0.5f - r, hy = h * 0.5f - r;
    return boxed(
        [=](float px, float py) {
            // Symmetry folds the point into one quadrant, measured from the box of corner centres.
            // For a 20 by 20 square with r = 5, the square's corner has q = (5, 5), giving 7.07 -
            // 5 = 2.07 outside, and the centre gives -5 - 5 = -10.
            float qx = std::abs(px - cx) - hx, qy = std::abs(py - cy) - hy;
            return length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
        },
        x, y, x + w, y + h);
}

Shape capsule(Vec2 a, Vec2 b, float t) {
    float h = t * 0.5f;
    return boundsOf([=](float x, float y) { return segment(x, y, a, b) - h; }, {a, b}, h);
}

Shape polyline(const std::vector<Vec2>& pts, float t) {
    float h = t * 0.5f;
    // The closure copies the points, so the shape outlives the caller's vector. Fewer than two
    // points leave d at its maximum, which draws nothing.
    return boundsOf(
        [=](float x, float y) {
            float d = std::numeric_limits<float>::max();
            for (size_t i = 1; i < pts.size(); ++i) d = std::min(d, segment(x, y, pts[i - 1], pts[i]));
            return d - h;
        },
        pts, h);
}

Shape polygon(std::vector<Vec2> v) {
    // Distance to the nearest edge, signed by the even-odd crossing rule: works for any simple polygon.
    return boundsOf(
        [v](float x, float y) {
            float d = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i and starts at the last corner, which closes the outline.
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                d = std::min(d, segment(x, y, v[j], v[i]));
                // Comparing with > on both ends counts a corner lying on the ray once, and rules
                // out horizontal edges, so the division never meets a zero height.
                if ((v[i].y > y) != (v[j].y > y) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                    inside = !inside;
            }
            return inside ? -d : d;
        },
        v, 0);
}

Shape triangle(Vec2 a, Vec2 b, Vec2 c) { return polygon({a, b, c}); }

Shape regularPolygon(Vec2 c, float r, int sides, float rot) {
    std::vector<Vec2> v;
    for (int i = 0; i < sides; ++i) {
        float a = rot + 2 * kPi * i / sides;
        v.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
    }
    return polygon(std::move(v));
}

Shape star(Vec2 c, float outer, float inner, int points, float rot) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, half a tip apart: 36 degrees for five tips.
        float a = rot + kPi * i / points;
        float r = i % 2 ? inner : outer;
        v.push_back({c.x + r * std::sin(a), c.y - r * std::cos(a)});
    }
    return polygon(std::move(v));
}

Shape arrow(Vec2 from, Vec2 to, float shaft, float headWidth, float headLength) {
    float dx = to.x - from.x, dy = to.y - from.y, len = length(dx, dy);
    // The two points must differ, since their distance divides here.
    float ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    // The head starts headLength behind the tip: from (0, 0) to (10, 0) with length 4, the neck is
    // at (6, 0).
    Vec2 neck{to.x - ux * headLength, to.y - uy * headLength};
    float s = shaft * 0.5f, hw = headWidth * 0.5f;
    return polygon({{from.x + nx * s, from.y + ny * s},
                    {neck.x + nx * s, neck.y + ny * s},
                    {neck.x + nx * hw, neck.y + ny * hw},
                    to,
                    {neck.x - nx * hw, neck.y - ny * hw},
                    {neck.x - nx * s, neck.y - ny * s},
                    {from.x - nx * s, from.y - ny * s}});
}

Shape unite(Shape a, Shape b) {
    float x0 = std::min(a.x0, b.x0), y0 = std::min(a.y0, b.y0), x1 = std::max(a.x1, b.x1), y1 = std::max(a.y1, b.y1);
    // The nearer edge wins, so overlapping parts merge without a seam.
    return boxed(
        [a = std::move(a.distance), b = std::move(b.distance)](float x, float y) { return std::min(a(x, y), b(x, y)); },
        x0, y0, x1, y1);
}

Shape subtract(Shape a, Shape b) {
    float x0 = a.x0, y0 = a.y0, x1 = a.x1, y1 = a.y1;
    // Negating b swaps its inside and outside. Cutting can only remove, so the box of a still
    // holds.
    return boxed([a = std::move(a.distance), b = std::move(b.distance)](
                     float x, float y) { return std::max(a(x, y), -b(x, y)); },
                 x0, y0, x1, y1);
}

Shape intersect(Shape a, Shape b) {
    // Boxes that do not overlap give one turned inside out, with x1 < x0 or y1 < y0.
    float x0 = std::max(a.x0, b.x0), y0 = std::max(a.y0, b.y0), x1 = std::min(a.x1, b.x1), y1 = std::min(a.y1, b.y1);
    return boxed(
        [a = std::move(a.distance), b = std::move(b.distance)](float x, float y) { return std::max(a(x, y), b(x, y)); },
        x0, y0, x1, y1);
}

Shape inflate(Shape s, float by) {
    float x0 = s.x0 - by, y0 = s.y0 - by, x1 = s.x1 + by, y1 = s.y1 + by;
    // Lowering the distance moves the zero line outwards, so the box must grow by the same amount.
    return boxed([d = std::move(s.distance), by](float x, float y) { return d(x, y) - by; }, x0, y0, x1, y1);
}

Shape outline(Shape s, float t) {
    float h = t * 0.5f;
    float x0 = s.x0 - h, y0 = s.y0 - h, x1 = s.x1 + h, y1 = s.y1 + h;
    return boxed([d = std::move(s.distance), h](float x, float y) { return std::abs(d(x, y)) - h; }, x0, y0, x1, y1);
}

Shape translate(Shape s, Vec2 by) {
    float x0 = s.x0 + by.x, y0 = s.y0 + by.y, x1 = s.x1 + by.x, y1 = s.y1 + by.y;
    // The shape moves by `by` when the sampled point moves the opposite way.
    return boxed([d = std::move(s.distance), by](float x, float y) { return d(x - by.x, y - by.y); }, x0, y0, x1, y1);
}

Shape rotate(Shape s, Vec2 c, float a) {
    // Bounds: the rotated box's corners.
    float cs = std::cos(a), sn = std::sin(a);
    std::vector<Vec2> corners;
    for (Vec2 p : {Vec2{s.x0, s.y0}, Vec2{s.x1, s.y0}, Vec2{s.x0, s.y1}, Vec2{s.x1, s.y1}}) {
        float dx = p.x - c.x, dy = p.y - c.y;
        // With y pointing down, a quarter turn takes the point right of the pivot to the one below
        // it.
        corners.push_back({c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs});
    }
    return boundsOf(
        [d = std::move(s.distance), c, cs, sn](float x, float y) {
            float dx = x - c.x, dy = y - c.y;  // rotate the point back
            return d(c.x + dx * cs + dy * sn, c.y - dx * sn + dy * cs);
        },
        corners, 0);
}

}  // namespace art
