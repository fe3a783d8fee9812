// SPDX-License-Identifier: MIT
#include "Resample.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace eng {

namespace {

struct Premul {
    float a = 0, r = 0, g = 0, b = 0;
};

Premul load(uint32_t p) {
    float a = float(p >> 24) / 255;
    return {a, a * float(p >> 16 & 0xFF), a * float(p >> 8 & 0xFF), a * float(p & 0xFF)};
}

// Rounds a value from 0 to a few hundred; std::lround is a library call, far too slow per channel.
int round(float v) { return int(v + 0.5f); }

// Back to straight alpha: `p` premultiplied, `alpha` the coverage-scaled alpha to store; 0 for a
// clear pixel. Inlined and without branches, so that the unturned loop runs several pixels at
// a time: a clear pixel has no colour either, so dividing by the smallest float in place of its
// alpha gives 0, and the pixel is dropped at the end.
[[gnu::always_inline]] inline uint32_t store(const Premul& p, float alpha) {
    const int A = round(alpha * 255);
    const float k = 1 / std::max(p.a, std::numeric_limits<float>::min());
    auto ch = [k](float v) { return uint32_t(std::min(round(v * k), 255)); };
    const uint32_t pixel = uint32_t(A) << 24 | ch(p.r) << 16 | ch(p.g) << 8 | ch(p.b);
    return (p.a > 0) & (A != 0) ? pixel : 0;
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
            out.at(x, y) = store(s, s.a / 4);
        }
    return out;
}

// Where an output column (or row) samples the source: the first of its two neighbours, the
// weight of the second, and its coverage (past the picture's edge it fades over one output
// pixel: anti-aliased borders).
struct Tap {
    int i0;
    float t, cover;
};

// std::floor for the sample positions (far inside int's range), without the library call
// that took a third of a turned picture's time.
int floorToInt(float f) {
    const int i = int(f);
    return float(i) > f ? i - 1 : i;
}

// Inlined: a turned picture asks two taps of every pixel.
[[gnu::always_inline]] inline Tap tap(float u, int size, float scale) {
    const float d = std::max(std::max(-u, u - float(size)), 0.f) / scale;
    const float f = u - 0.5f;
    const int i0 = floorToInt(f);
    return {i0, std::clamp(f - float(i0), 0.f, 1.f), std::clamp(1 - d, 0.f, 1.f)};
}

// Unturned: the bilinear filter splits into a pass along each source row the output needs,
// kept for the output rows that share it, and a blend of two such rows.
void resampleStraight(const Image& src, float w, float h, bool flipX, bool flipY, Resampled& out) {
    const int W = out.image.width, H = out.image.height;
    const float sx = float(src.width) / w, sy = float(src.height) / h;
    std::vector<Tap> cols(size_t(W), Tap{}), rows(size_t(H), Tap{});
    for (int x = 0; x < W; ++x) {
        float u = (float(x) + 0.5f - float(W) / 2 + w / 2) * sx;
        cols[size_t(x)] = tap(flipX ? float(src.width) - u : u, src.width, sx);
    }
    for (int y = 0; y < H; ++y) {
        float v = (float(y) + 0.5f - float(H) / 2 + h / 2) * sy;
        rows[size_t(y)] = tap(flipY ? float(src.height) - v : v, src.height, sy);
    }
    // Channels in arrays of their own, so the loops below run several pixels at a time; every
    // pixel still gets the very operations, in the same order, that `load` and `store` make.
    struct Line {
        std::vector<float> a, r, g, b;
        explicit Line(size_t n) : a(n), r(n), g(n), b(n) {}
    };
    Line source(size_t(src.width));
    // Each output column's two source columns and their weights, worked out once.
    std::vector<uint32_t> first(static_cast<size_t>(W)), second(static_cast<size_t>(W));
    std::vector<float> keep(static_cast<size_t>(W)), take(static_cast<size_t>(W));
    for (int x = 0; x < W; ++x) {
        const Tap& c = cols[size_t(x)];
        first[size_t(x)] = uint32_t(std::clamp(c.i0, 0, src.width - 1));
        second[size_t(x)] = uint32_t(std::clamp(c.i0 + 1, 0, src.width - 1));
        take[size_t(x)] = c.t;
        keep[size_t(x)] = 1 - c.t;
    }
    // One source row filtered along x, for every output column.
    auto filterRow = [&](int sy0, Line& line) {
        const uint32_t* row = src.pixels.data() + size_t(std::clamp(sy0, 0, src.height - 1)) * size_t(src.width);
        for (int x = 0; x < src.width; ++x) {
            const Premul p = load(row[x]);
            source.a[size_t(x)] = p.a;
            source.r[size_t(x)] = p.r;
            source.g[size_t(x)] = p.g;
            source.b[size_t(x)] = p.b;
        }
        for (size_t x = 0; x < size_t(W); ++x) {
            const uint32_t i0 = first[x], i1 = second[x];
            const float s = keep[x], t = take[x];
            line.a[x] = source.a[i0] * s + source.a[i1] * t;
            line.r[x] = source.r[i0] * s + source.r[i1] * t;
            line.g[x] = source.g[i0] * s + source.g[i1] * t;
            line.b[x] = source.b[i0] * s + source.b[i1] * t;
        }
    };
    std::vector<float> colCover(static_cast<size_t>(W));
    for (int x = 0; x < W; ++x) colCover[size_t(x)] = cols[size_t(x)].cover;
    Line upper(static_cast<size_t>(W)), lower(static_cast<size_t>(W));
    int upperRow = INT_MIN, lowerRow = INT_MIN;
    bool opaque = true;
    for (int y = 0; y < H; ++y) {
        const Tap& r = rows[size_t(y)];
        const int want0 = std::clamp(r.i0, 0, src.height - 1), want1 = std::clamp(r.i0 + 1, 0, src.height - 1);
        if (upperRow != want0) {
            if (lowerRow == want0) {
                std::swap(upper, lower);
                std::swap(upperRow, lowerRow);
            } else {
                filterRow(want0, upper);
                upperRow = want0;
            }
        }
        if (lowerRow != want1) {
            if (want1 == upperRow) {
                lower = upper;
            } else {
                filterRow(want1, lower);
            }
            lowerRow = want1;
        }
        const float t = r.t, s = 1 - t, rowCover = r.cover;
        uint32_t* dst = &out.image.at(0, y);
        const float *ua = upper.a.data(), *ur = upper.r.data(), *ug = upper.g.data(), *ub = upper.b.data();
        const float *la = lower.a.data(), *lr = lower.r.data(), *lg = lower.g.data(), *lb = lower.b.data();
        const float* cc = colCover.data();
        for (int x = 0; x < W; ++x) {
            const Premul p{ua[x] * s + la[x] * t, ur[x] * s + lr[x] * t, ug[x] * s + lg[x] * t, ub[x] * s + lb[x] * t};
            dst[x] = store(p, p.a * std::min(cc[x], rowCover));
        }
        for (int x = 0; x < W && opaque; ++x) opaque = dst[x] >> 24 == 0xFF;
    }
    out.opaque = opaque;
}

}  // namespace

Resampled resample(const Image& original, float w, float h, float angle, bool flipX, bool flipY) {
    Resampled out;
    w = std::fabs(w);
    h = std::fabs(h);
    if (original.empty() || w < 0.5f || h < 0.5f) return out;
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
    if (angle == 0) {
        resampleStraight(*src, w, h, flipX, flipY, out);
        return out;
    }
    float sx = float(src->width) / w, sy = float(src->height) / h;
    // Each source pixel is read by up to four output pixels: premultiplied once.
    std::vector<Premul> pre(src->pixels.size());
    std::transform(src->pixels.begin(), src->pixels.end(), pre.begin(), load);
    auto at = [&](int x, int y) {
        return pre[size_t(std::clamp(y, 0, src->height - 1)) * size_t(src->width) +
                   size_t(std::clamp(x, 0, src->width - 1))];
    };
    bool opaque = true;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float ox = float(x) + 0.5f - float(W) / 2, oy = float(y) + 0.5f - float(H) / 2;
            float lx = ox * c + oy * s, ly = -ox * s + oy * c;  // undo the turn
            float u = (lx + w / 2) * sx, v = (ly + h / 2) * sy;
            if (flipX) u = float(src->width) - u;
            if (flipY) v = float(src->height) - v;
            const Tap tu = tap(u, src->width, sx), tv = tap(v, src->height, sy);
            const float cover = std::min(tu.cover, tv.cover);
            if (cover <= 0) {  // the corners of the turned picture's box
                opaque = false;
                continue;
            }
            const float tx = tu.t, ty = tv.t;
            Premul p00 = at(tu.i0, tv.i0), p10 = at(tu.i0 + 1, tv.i0), p01 = at(tu.i0, tv.i0 + 1),
                   p11 = at(tu.i0 + 1, tv.i0 + 1);
            auto mix = [&](float Premul::*m) {
                return (p00.*m * (1 - tx) + p10.*m * tx) * (1 - ty) + (p01.*m * (1 - tx) + p11.*m * tx) * ty;
            };
            const Premul p{mix(&Premul::a), mix(&Premul::r), mix(&Premul::g), mix(&Premul::b)};
            out.image.at(x, y) = store(p, p.a * cover);
            opaque = opaque && out.image.at(x, y) >> 24 == 0xFF;
        }
    out.opaque = opaque;
    return out;
}

}  // namespace eng
