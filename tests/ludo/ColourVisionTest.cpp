// SPDX-License-Identifier: MIT
// The four colours told apart without colour: on the drawn board, under a simulated
// deuteranopia, protanopia and tritanopia, every pair of yards differs by its symbol or by a
// colour difference large enough to see at a glance.
#include <algorithm>
#include <array>
#include "LudoTest.h"
#include "ludo/Families.h"
#include "ludo/LudoBoard.h"
#include "platform/render/Screen.h"
#include "support/ColourVision.h"
#include "support/Pictures.h"

namespace ludo_test {
namespace {

using testing_support::kSeenApart;
using testing_support::kVisions;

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
            const bool symbols = testing_support::marksDiffer(marks[a], marks[b]);
            for (const auto& v : kVisions) {
                const double seen = testing_support::seenApart(colour[a], colour[b], v.m);
                EXPECT_TRUE(symbols || seen >= kSeenApart) << ludo::kColourName[a] << " and " << ludo::kColourName[b]
                                                           << " under " << v.name << ": " << seen << " apart";
            }
        }
}

}  // namespace
}  // namespace ludo_test
