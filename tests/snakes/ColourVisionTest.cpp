// SPDX-License-Identifier: MIT
// The eight seats told apart without colour: on the drawn match, under a simulated
// deuteranopia, protanopia and tritanopia, every pair of pieces differs by the seat number it
// carries or by a colour difference large enough to see, and each number is legible.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <string>
#include "SnakeMatchTest.h"
#include "platform/render/Screen.h"
#include "support/ColourVision.h"
#include "support/Pictures.h"

namespace snakes_test {
namespace {

using testing_support::kSeenApart;
using testing_support::kVisions;

TEST_F(SnakeMatchTest, EveryPairOfPiecesDiffersByNumberOrBySightUnderColourBlindness) {
    startMatch(8);
    step();
    const eng::Image frame = testing_support::shot();
    const float px = eng::Screen::worldPixels();
    std::array<std::vector<bool>, 8> marks;
    std::array<uint32_t, 8> colour{};
    for (int seat = 0; seat < 8; ++seat) {
        SCOPED_TRACE(seat);
        eng::GameObject& p = piece(seat).gameObject();
        // The number: the light pixels well inside its disc (the rim is every seat's).
        eng::GameObject* badge = p.child("SeatBadge");
        ASSERT_NE(badge, nullptr) << "the piece carries no seat number";
        const eng::Vec2 mid = eng::Screen::worldToScreen(badge->position());
        const int inner = int(0.14f * 0.7f * px);
        for (int dy = -inner; dy <= inner; ++dy)
            for (int dx = -inner; dx <= inner; ++dx) {
                if (dx * dx + dy * dy > inner * inner) continue;
                const uint32_t c = frame.at(int(mid.x) + dx, int(mid.y) + dy);
                marks[size_t(seat)].push_back(((c >> 16) & 255u) > 170 && ((c >> 8) & 255u) > 170 && (c & 255u) > 170);
            }
        EXPECT_GE(testing_support::textContrast(frame, mid, {float(inner), float(inner)}), 4.5);
        // The piece's colour: its background picture, left of the character's middle.
        const eng::Vec2 body = eng::Screen::worldToScreen(p.position() + eng::Vec3{-0.13f, 0.1f, 0});
        colour[size_t(seat)] = frame.at(int(body.x), int(body.y));
    }
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) {
            const bool numbers = testing_support::marksDiffer(marks[size_t(a)], marks[size_t(b)], 0.75);
            for (const auto& v : kVisions) {
                const double seen = testing_support::seenApart(colour[size_t(a)], colour[size_t(b)], v.m);
                EXPECT_TRUE(numbers || seen >= kSeenApart)
                    << "P" << a + 1 << " and P" << b + 1 << " under " << v.name << ": " << seen << " apart; marks "
                    << std::count(marks[size_t(a)].begin(), marks[size_t(a)].end(), true) << " and "
                    << std::count(marks[size_t(b)].begin(), marks[size_t(b)].end(), true);
            }
        }
}

}  // namespace
}  // namespace snakes_test
