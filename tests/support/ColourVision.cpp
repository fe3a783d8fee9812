// SPDX-License-Identifier: MIT
#include "ColourVision.h"
#include <algorithm>
#include <cmath>

namespace testing_support {

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
const std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

namespace {

// Undoes the sRGB curve, because the vision matrices and the XYZ sums in lab() hold for linear
// light only: a channel of 128, or 0.502, becomes about 0.216.
double linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

std::array<double, 3> lab(uint32_t p, const VisionMatrix& m) {
    // Red sits in bits 16 to 23, green in 8 to 15, blue in the lowest 8; the top byte is ignored.
    const double in[3] = {linear(((p >> 16) & 255) / 255.0), linear(((p >> 8) & 255) / 255.0),
                          linear((p & 255) / 255.0)};
    double rgb[3];
    // Rows hold negative weights and weights above 1, so results can leave the range: pure green
    // under protanopia gives a red of 1.052583, cut to 1.
    for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    // Near zero a straight line replaces the cube root; f(0) is 16/116, which makes black's
    // lightness exactly 0.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

double seenApart(uint32_t a, uint32_t b, const VisionMatrix& m) {
    const auto la = lab(a, m), lb = lab(b, m);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

bool marksDiffer(const std::vector<bool>& a, const std::vector<bool>& b, double shared) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    // With 10 cells covered by either mark and 3 by both, 3 < 0.5 * 10 means they differ; 5 in
    // common would not. Two blank marks never differ.
    return either > 0 && both < shared * either;
}

}  // namespace testing_support
