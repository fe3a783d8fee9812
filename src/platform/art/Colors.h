// SPDX-License-Identifier: MIT
#pragma once
// Colour arithmetic for the painter: eng::Color holds straight (not premultiplied) alpha, 0..1.
#include <algorithm>
#include <cstdint>
#include "../core/Math.h"

namespace art {

using eng::Color;

// 0xRRGGBB, as designers write colours.
constexpr Color hex(uint32_t rgb, float alpha = 1) {
    return {float((rgb >> 16) & 0xFF) / 255.f, float((rgb >> 8) & 0xFF) / 255.f, float(rgb & 0xFF) / 255.f, alpha};
}

constexpr Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

constexpr Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Towards white / black by t, keeping alpha.
constexpr Color lighten(Color c, float t) { return mix(c, Color{1, 1, 1, c.a}, t); }
constexpr Color darken(Color c, float t) { return mix(c, Color{0, 0, 0, c.a}, t); }

// Darker and richer, as a shadow on a coloured surface looks: towards the colour times itself,
// so yellow deepens to amber rather than olive.
constexpr Color shade(Color c, float t) {
    return mix(c, Color{c.r * c.r * 0.8f, c.g * c.g * 0.8f, c.b * c.b * 0.8f, c.a}, t);
}

// To and from the 0xAARRGGBB pixels of eng::Image.
inline uint32_t pack(Color c) {
    auto q = [](float v) { return uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return (q(c.a) << 24) | (q(c.r) << 16) | (q(c.g) << 8) | q(c.b);
}
inline Color unpack(uint32_t p) {
    return {float((p >> 16) & 0xFF) / 255.f, float((p >> 8) & 0xFF) / 255.f, float(p & 0xFF) / 255.f,
            float(p >> 24) / 255.f};
}

}  // namespace art
