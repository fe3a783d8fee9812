// SPDX-License-Identifier: MIT
#include "DrawnStack.h"
#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Faster than anything walks or tweens square by square: a capture's return or a slide.
constexpr float kSuddenSpeed = 6;                   // world units per second
constexpr float kSettleRate = 14, kTravelRate = 6;  // per second

float length(Vec3 v) { return std::sqrt(v.sqrMagnitude()); }
}  // namespace

Vec3 stackSpot(int i, int n) {
    if (n <= 1) return {};
    if (n == 2) return i == 0 ? Vec3{-0.22f, 0.14f, 0} : Vec3{0.22f, -0.14f, 0};
    if (n == 3) {
        static constexpr Vec3 kTriangle[3] = {{0, 0.22f, 0}, {-0.24f, -0.17f, 0}, {0.24f, -0.17f, 0}};
        return kTriangle[i];
    }
    const int cols = int(std::ceil(std::sqrt(float(n))));
    const int rows = (n + cols - 1) / cols;
    const float pitch = 0.72f / float(cols);
    const int r = i / cols, c = i % cols;
    return {(float(c) - float(cols - 1) / 2) * pitch, (float(rows - 1) / 2 - float(r)) * pitch, 0};
}

float stackScale(int n) {
    if (n <= 1) return 1;
    if (n == 2) return 0.66f;
    if (n <= 4) return 0.56f;
    return 0.9f / std::ceil(std::sqrt(float(n)));
}

bool DrawnStack::settle(GameObject& o, Vec3 offset, float scale, float dt, Vec3 lift) {
    const Vec3 at = o.position();
    auto [it, fresh] = seen_.try_emplace(&o);
    Seen& s = it->second;
    const Seen was = s;
    const Vec3 drawnWas = o.drawOffset;
    const float scaleWas = o.drawScale;
    if (fresh) {
        s.offset = offset;
        o.drawScale = scale;
    } else {
        // A sudden move keeps the picture where it was and lets it travel to the new place;
        // otherwise the picture follows the object and only the stack offset eases.
        if (dt > 0 && length(at - s.position) > kSuddenSpeed * dt) {
            s.travelling = true;
            s.offset = s.offset + (s.position - at);
        }
        const float k = std::clamp(dt * (s.travelling ? kTravelRate : kSettleRate), 0.f, 1.f);
        s.offset = s.offset + (offset - s.offset) * k;
        if (length(offset - s.offset) < 0.01f) {
            s.offset = offset;
            s.travelling = false;
        }
        o.drawScale += (scale - o.drawScale) * std::clamp(dt * kSettleRate, 0.f, 1.f);
    }
    s.position = at;
    o.drawOffset = s.offset + lift;
    return fresh || !sameBits(was.position, s.position) || !sameBits(was.offset, s.offset) ||
           was.travelling != s.travelling || !sameBits(drawnWas, o.drawOffset) || !sameBits(scaleWas, o.drawScale);
}

}  // namespace eng
