// SPDX-License-Identifier: MIT
#include "Paint.h"
#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Rasterises signed-distance shapes and colour fills into an image. Drawing, stroking and
// highlighting share one route: scan walks the shape's clipped box and hands over pixels with
// their distance, coverage turns that distance into an alpha, and blend composites the colour into
// img_. The drop shadow goes its own way, because it needs a padded mask that may reach past the
// image, softened by blurPlane before blending. Stored pixels hold straight alpha, so blurring and
// compositing weight colours by alpha and divide it out again.
float coverage(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

// Smoothstep: flat at both ends, so bands fade without a visible crease; 0.25 gives 0.0625 * 2.5 =
// 0.156.
float smooth(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// One horizontal pass of a running-sum box blur over a row of n values.
void blurRow(float* v, int n, int r, std::vector<float>& tmp) {
    // The sum must lose original values after v has been overwritten, hence the copy. With r = 1
    // the row 0, 3, 0 becomes 1, 1, 1.
    tmp.assign(v, v + n);
    const float inv = 1.f / float(2 * r + 1);
    float sum = 0;
    for (int i = 0; i <= r && i < n; ++i) sum += tmp[i];
    for (int i = 0; i < n; ++i) {
        v[i] = sum * inv;
        int add = i + r + 1, sub = i - r;
        sum += (add < n ? tmp[add] : 0.f) - (sub >= 0 ? tmp[sub] : 0.f);
    }
}

// One vertical pass, row by row with a running sum per column (cache friendly). Rows below
// are still unblurred when the sum takes them in; the r + 1 rows it lets go of last are kept
// in a ring as they were, so no copy of the whole plane is needed.
void blurColumns(std::vector<float>& p, int w, int h, int r, std::vector<float>& ring, std::vector<float>& sum) {
    sum.assign(size_t(w), 0.f);
    ring.resize(size_t(std::min(r + 1, h)) * w);
    const float inv = 1.f / float(2 * r + 1);
    auto row = [&](int y) { return p.data() + size_t(y) * w; };
    // Row y - r leaves the sum at row y, so r + 1 originals must stay alive. With r = 2, at row 4
    // the ring holds rows 2, 3 and 4, and row 2 goes next.
    auto kept = [&](int y) { return ring.data() + size_t(y % (r + 1)) * w; };
    for (int y = 0; y <= r && y < h; ++y)
        for (int x = 0; x < w; ++x) sum[x] += row(y)[x];
    for (int y = 0; y < h; ++y) {
        float* out = row(y);
        // Save the row before the next loop overwrites it.
        std::copy(out, out + w, kept(y));
        for (int x = 0; x < w; ++x) out[x] = sum[x] * inv;
        int add = y + r + 1, sub = y - r;
        if (add < h)
            for (int x = 0; x < w; ++x) sum[x] += row(add)[x];
        if (sub >= 0)
            for (int x = 0; x < w; ++x) sum[x] -= kept(sub)[x];
    }
}

// Box blur of a float plane (w × h), zero outside.
void blurPlane(std::vector<float>& p, int w, int h, int r, int passes) {
    std::vector<float> tmp, ring, sum;
    for (int k = 0; k < passes; ++k) {
        for (int y = 0; y < h; ++y) blurRow(p.data() + size_t(y) * w, w, r, tmp);
        blurColumns(p, w, h, r, ring, sum);
    }
}

}  // namespace

Fill Fill::linear(Vec2 p0, Color from, Vec2 p1, Color to) {
    Fill f;
    f.kind = Kind::Linear, f.from = from, f.to = to, f.p0 = p0, f.p1 = p1;
    float dx = p1.x - p0.x, dy = p1.y - p0.y, len2 = dx * dx + dy * dy;
    // Dividing by the squared length makes the dot product in at() run from 0 at p0 to 1 at p1:
    // for (0, 0) to (0, 10), gy is 0.1 and y = 2.5 gives 0.25. Coinciding points leave the
    // gradient zero, so the fill is `from` everywhere.
    if (len2 > 0) f.gx = dx / len2, f.gy = dy / len2;
    return f;
}

Fill Fill::vertical(float y0, Color top, float y1, Color bottom) { return linear({0, y0}, top, {0, y1}, bottom); }

Fill Fill::radial(Vec2 centre, float radius, Color inner, Color outer) {
    Fill f;
    f.kind = Kind::Radial, f.from = inner, f.to = outer, f.p0 = centre, f.radius = radius;
    return f;
}

Color Fill::at(float x, float y) const {
    switch (kind) {
        case Kind::Solid: return from;
        case Kind::Linear: return mix(from, to, std::clamp((x - p0.x) * gx + (y - p0.y) * gy, 0.f, 1.f));
        case Kind::Radial: {
            // The radius divides here, so it must not be zero.
            float t = std::sqrt((x - p0.x) * (x - p0.x) + (y - p0.y) * (y - p0.y)) / radius;
            return mix(from, to, std::clamp(t, 0.f, 1.f));
        }
    }
    return from;
}

Color over(Color s, Color d) {
    // Half-opaque white over half-opaque black gives alpha 0.75 and a grey of 0.5 / 0.75 = 0.67.
    float a = s.a + d.a * (1 - s.a);
    if (a <= 0) return {0, 0, 0, 0};
    float ds = d.a * (1 - s.a);
    return {(s.r * s.a + d.r * ds) / a, (s.g * s.a + d.g * ds) / a, (s.b * s.a + d.b * ds) / a, a};
}

void boxBlur(Image& img, int radius, int passes) {
    if (radius <= 0 || img.empty()) return;
    const int w = img.width, h = img.height;
    std::vector<float> ch[4];
    for (auto& c : ch) c.resize(size_t(w) * h);
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        Color c = unpack(img.pixels[i]);
        ch[0][i] = c.r * c.a, ch[1][i] = c.g * c.a, ch[2][i] = c.b * c.a, ch[3][i] = c.a;
    }
    for (auto& c : ch) blurPlane(c, w, h, radius, passes);
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        float a = ch[3][i];
        // Dividing by a vanishing alpha would blow up rounding noise, so such pixels become fully
        // transparent.
        img.pixels[i] = a > 1e-5f ? pack({ch[0][i] / a, ch[1][i] / a, ch[2][i] / a, a}) : 0u;
    }
}

template <class F>
void Painter::scan(const Shape& s, float lo, float hi, bool inside, F&& fn) {
    int ix0 = std::max(0, int(std::floor(s.x0 - 1))), iy0 = std::max(0, int(std::floor(s.y0 - 1)));
    int ix1 = std::min(img_.width, int(std::ceil(s.x1 + 1))), iy1 = std::min(img_.height, int(std::ceil(s.y1 + 1)));
    // A distance field changes by at most one per pixel, so one evaluation vouches for a run of
    // neighbours: far outside they are skipped, deep inside they need no evaluation.
    for (int y = iy0; y < iy1; ++y) {
        const float py = y + 0.5f;
        for (int x = ix0; x < ix1;) {
            const float px = x + 0.5f, d = s(px, py);
            if (d > hi) {
                // At d = 10 with hi = 0.5 this skips 9 pixels; the next one is still at least 1
                // away. The step relies on the field never changing faster than one per pixel, and
                // max keeps the loop moving.
                x += std::max(1, int(d - hi));
            } else if (d < lo) {
                const int n = std::min(std::max(1, int(lo - d)), ix1 - x);
                if (inside)
                    for (int j = 0; j < n; ++j) fn(x + j, y, px + j, py, d + j);
                x += n;
            } else {
                fn(x, y, px, py, d);
                ++x;
            }
        }
    }
}

// Does no bounds check, so callers clip first. An opaque colour or an empty destination needs no
// mixing and is stored directly.
void Painter::blend(int x, int y, Color c) {
    if (c.a <= 0) return;
    uint32_t& p = img_.at(x, y);
    p = (c.a >= 1 || (p >> 24) == 0) ? pack(c) : pack(over(c, unpack(p)));
}

void Painter::clear(Color c) { std::fill(img_.pixels.begin(), img_.pixels.end(), pack(c)); }

void Painter::fill(const Fill& f) {
    for (int y = 0; y < img_.height; ++y)
        for (int x = 0; x < img_.width; ++x) blend(x, y, f.at(x + 0.5f, y + 0.5f));
}

void Painter::draw(const Shape& s, const Fill& f, float opacity) {
    // Inside runs carry only a bound on the distance, which is enough here because coverage is
    // already 1 below -0.5.
    scan(s, -0.5f, 0.5f, true, [&](int x, int y, float px, float py, float d) {
        float cov = coverage(d) * opacity;
        if (cov <= 0) return;
        Color c = f.at(px, py);
        c.a *= cov;
        blend(x, y, c);
    });
}

void Painter::stroke(const Shape& s, float width, const Fill& f, float opacity) {
    scan(s, -width - 0.5f, 0.5f, false, [&](int x, int y, float px, float py, float d) {
        // The larger of the distances to the outer and inner edge. With width 3, d = -1.5 is fully
        // covered and d = -3 half covered.
        float cov = coverage(std::max(d, -(d + width))) * opacity;
        if (cov <= 0) return;
        Color c = f.at(px, py);
        c.a *= cov;
        blend(x, y, c);
    });
}

void Painter::shadow(const Shape& s, Vec2 offset, float blur, Color c) {
    const int r = std::max(1, int(std::lround(blur * 0.5f)));
    // Each of the three blur passes spreads the mask by r, and 2 more pixels leave room for the
    // soft edge; blur 8 gives r = 4 and pad 14.
    const int pad = 3 * r + 2;
    int bx0 = int(std::floor(s.x0)) - pad, by0 = int(std::floor(s.y0)) - pad;
    int bw = int(std::ceil(s.x1)) + pad - bx0, bh = int(std::ceil(s.y1)) + pad - by0;
    if (bw <= 0 || bh <= 0) return;
    std::vector<float> mask(size_t(bw) * bh, 0.f);
    for (int y = 0; y < bh; ++y) {
        float* row = mask.data() + size_t(y) * bw;
        const float py = by0 + y + 0.5f;
        for (int x = 0; x < bw;) {  // runs vouched for by one distance, as in scan()
            const float d = s(bx0 + x + 0.5f, py);
            const int n = std::min(bw - x, std::max(1, int(std::abs(d) - 0.5f)));
            if (d >= 0.5f) {
                x += n;
            } else if (d <= -0.5f) {
                std::fill(row + x, row + x + n, 1.f);
                x += n;
            } else {
                row[x++] = coverage(d);
            }
        }
    }
    blurPlane(mask, bw, bh, r, 3);
    // The offset is rounded to whole pixels so the mask can be moved without resampling.
    const int ox = int(std::lround(offset.x)), oy = int(std::lround(offset.y));
    for (int y = 0; y < bh; ++y) {
        int ty = by0 + y + oy;
        if (ty < 0 || ty >= img_.height) continue;
        for (int x = 0; x < bw; ++x) {
            int tx = bx0 + x + ox;
            if (tx < 0 || tx >= img_.width) continue;
            float m = mask[size_t(y) * bw + x];
            if (m > 0.002f) blend(tx, ty, withAlpha(c, c.a * m));
        }
    }
}

void Painter::highlight(const Shape& s, float width, Color c, Vec2 towards) {
    float tl = std::sqrt(towards.x * towards.x + towards.y * towards.y);
    // Both values are divisors below.
    if (tl <= 0 || width <= 0) return;
    towards = {towards.x / tl, towards.y / tl};
    scan(s, -width, 0.5f, false, [&](int x, int y, float px, float py, float d) {
        // The outward normal from the distance gradient.
        float gx = s(px + 0.5f, py) - s(px - 0.5f, py), gy = s(px, py + 0.5f) - s(px, py - 0.5f);
        float gl = std::sqrt(gx * gx + gy * gy);
        if (gl <= 1e-6f) return;
        // The cosine between normal and light, smoothed: 45 degrees off gives 0.707 and then 0.79,
        // while edges facing away clamp to 0.
        float facing = smooth((gx * towards.x + gy * towards.y) / gl);
        float depth = 1 - smooth(-d / width);
        float a = c.a * facing * depth * coverage(d);
        if (a > 0) blend(x, y, withAlpha(c, a));
    });
}

// The same computation as highlight; only the caller's dark colour and direction make it a shadow.
void Painter::innerShadow(const Shape& s, float width, Color c, Vec2 towards) { highlight(s, width, c, towards); }

void Painter::blit(const Image& src, int ox, int oy, float opacity) {
    for (int y = 0; y < src.height; ++y) {
        int ty = oy + y;
        if (ty < 0 || ty >= img_.height) continue;
        for (int x = 0; x < src.width; ++x) {
            int tx = ox + x;
            if (tx < 0 || tx >= img_.width) continue;
            Color c = unpack(src.at(x, y));
            c.a *= opacity;
            blend(tx, ty, c);
        }
    }
}

}  // namespace art
