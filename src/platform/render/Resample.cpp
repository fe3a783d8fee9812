#include "Resample.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

Premul load(uint32_t p) {
    float a = float(p >> 24) / 255;
    return {a, a * float(p >> 16 & 0xFF), a * float(p >> 8 & 0xFF), a * float(p & 0xFF)};
}

// Halves a picture with a 2 × 2 box filter, so large reductions do not alias.
Image halve(const Image& src) {
    Image out(std::max(1, src.width / 2), std::max(1, src.height / 2));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Premul s;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    Premul p = load(src.at(std::min(2 * x + dx, src.width - 1), std::min(2 * y + dy, src.height - 1)));
                    s = {s.a + p.a, s.r + p.r, s.g + p.g, s.b + p.b};
                }
            float a = s.a / 4;
            out.at(x, y) = a <= 0 ? 0
                                  : uint32_t(std::lround(a * 255)) << 24 | uint32_t(std::lround(s.r / s.a)) << 16 |
                                        uint32_t(std::lround(s.g / s.a)) << 8 | uint32_t(std::lround(s.b / s.a));
        }
    return out;
}

}  // namespace

Resampled resample(const Image& original, float w, float h, float angle, bool flipX, bool flipY) {
    Resampled out;
    w = std::fabs(w);
    h = std::fabs(h);
    if (original.empty() || w < 0.5f || h < 0.5f) return out;
    if (angle == 0 && !flipX && !flipY && w == float(original.width) && h == float(original.height)) {
        // Drawn at its own size: the picture itself (backgrounds are made to fit the screen).
        out.image = original;
        out.topLeft = {-w / 2, -h / 2};
        out.opaque = std::all_of(original.pixels.begin(), original.pixels.end(), [](uint32_t p) { return p >> 24 == 0xFF; });
        return out;
    }
    const Image* src = &original;
    Image reduced;
    while (w * 2 < float(src->width) && h * 2 < float(src->height)) {
        reduced = halve(*src);
        src = &reduced;
    }
    float rad = angle * std::numbers::pi_v<float> / 180, c = std::cos(rad), s = std::sin(rad);
    float bx = std::fabs(w / 2 * c) + std::fabs(h / 2 * s), by = std::fabs(w / 2 * s) + std::fabs(h / 2 * c);
    int W = std::max(1, int(std::ceil(2 * bx - 1e-3f))), H = std::max(1, int(std::ceil(2 * by - 1e-3f)));
    out.image = Image(W, H);
    out.topLeft = {-float(W) / 2, -float(H) / 2};
    float sx = float(src->width) / w, sy = float(src->height) / h;
    auto at = [&](int x, int y) {
        return load(src->at(std::clamp(x, 0, src->width - 1), std::clamp(y, 0, src->height - 1)));
    };
    bool opaque = true;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float ox = float(x) + 0.5f - float(W) / 2, oy = float(y) + 0.5f - float(H) / 2;
            float lx = ox * c + oy * s, ly = -ox * s + oy * c;  // undo the turn
            float u = (lx + w / 2) * sx, v = (ly + h / 2) * sy;
            if (flipX) u = float(src->width) - u;
            if (flipY) v = float(src->height) - v;
            // Past the picture's edge, coverage fades over one output pixel: anti-aliased borders.
            float du = std::max({-u, u - float(src->width), 0.f}) / sx;
            float dv = std::max({-v, v - float(src->height), 0.f}) / sy;
            float cover = std::clamp(1 - std::max(du, dv), 0.f, 1.f);
            float fu = u - 0.5f, fv = v - 0.5f;
            int x0 = int(std::floor(fu)), y0 = int(std::floor(fv));
            float tx = std::clamp(fu - float(x0), 0.f, 1.f), ty = std::clamp(fv - float(y0), 0.f, 1.f);
            Premul p00 = at(x0, y0), p10 = at(x0 + 1, y0), p01 = at(x0, y0 + 1), p11 = at(x0 + 1, y0 + 1);
            auto mix = [&](float Premul::*m) {
                return (p00.*m * (1 - tx) + p10.*m * tx) * (1 - ty) + (p01.*m * (1 - tx) + p11.*m * tx) * ty;
            };
            float a = mix(&Premul::a);
            uint32_t A = uint32_t(std::lround(a * cover * 255));
            opaque = opaque && A == 255;
            if (A == 0) continue;
            auto ch = [&](float Premul::*m) { return uint32_t(std::clamp(std::lround(mix(m) / a), 0l, 255l)); };
            out.image.at(x, y) = A << 24 | ch(&Premul::r) << 16 | ch(&Premul::g) << 8 | ch(&Premul::b);
        }
    out.opaque = opaque;
    return out;
}

}  // namespace eng
