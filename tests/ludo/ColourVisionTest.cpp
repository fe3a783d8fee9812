// SPDX-License-Identifier: MIT
// The four colours told apart without colour: on the drawn board, under a simulated
// deuteranopia, protanopia and tritanopia, every pair of yards differs by its symbol or by a
// colour difference large enough to see at a glance.
#include <array>
#include <cmath>
#include "LudoTest.h"
#include "ludo/Families.h"
#include "ludo/LudoBoard.h"
#include "platform/render/Screen.h"
#include "support/Pictures.h"

namespace ludo_test {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
struct Vision {
    const char* name;
    Matrix m;
};
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

double linear(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }

// CIELAB (D65) of a pixel seen through the vision.
std::array<double, 3> lab(uint32_t p, const Matrix& m) {
    const double in[3] = {linear(((p >> 16) & 255) / 255.0), linear(((p >> 8) & 255) / 255.0),
                          linear((p & 255) / 255.0)};
    double rgb[3];
    for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Seen at the size of a yard's corner (about 17 px squares), a difference of 20 CIELAB units
// is a plain difference of colour, some eight times the just noticeable one (2.3), leaving room
// for the small field, which roughly triples the difference needed.
constexpr double kSeenApart = 20;

TEST_F(LudoTest, EveryPairOfColoursDiffersBySymbolOrBySightUnderColourBlindness) {
    openMatch(4);
    step();
    const eng::Image frame = testing_support::shot();
    const float cell = ludo_board::kCell * eng::Screen::worldPixels();
    // Each yard's mark: the coloured pixels in the middle of its white court (the symbol's edge).
    std::array<std::vector<bool>, 4> marks;
    std::array<uint32_t, 4> colour;
    for (int c = 0; c < 4; ++c) {
        const eng::Vec2 mid = eng::Screen::worldToScreen(ludo_board::yardCentre(c));
        const int half = int(cell * 0.7f);
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) {
                const uint32_t p = frame.at(int(mid.x) + dx, int(mid.y) + dy);
                const unsigned r = (p >> 16) & 255u, g = (p >> 8) & 255u, b = p & 255u;
                marks[c].push_back(std::max({r, g, b}) - std::min({r, g, b}) > 60);
            }
        const eng::Vec2 yard =
            eng::Screen::worldToScreen(ludo_board::yardCentre(c) + eng::Vec3{0, 2.6f * ludo_board::kCell, 0});
        colour[c] = frame.at(int(yard.x), int(yard.y));
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            int both = 0, either = 0;
            for (size_t i = 0; i < marks[a].size(); ++i) {
                both += marks[a][i] && marks[b][i];
                either += marks[a][i] || marks[b][i];
            }
            // Symbols differ when under half of what either covers is shared.
            const bool symbols = either > 0 && both * 2 < either;
            for (const Vision& v : kVisions) {
                const auto la = lab(colour[a], v.m), lb = lab(colour[b], v.m);
                const double seen = std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
                EXPECT_TRUE(symbols || seen >= kSeenApart)
                    << ludo::kColourName[a] << " and " << ludo::kColourName[b] << " under " << v.name << ": " << seen
                    << " apart, symbols shared " << both << " of " << either;
            }
        }
}

}  // namespace
}  // namespace ludo_test
