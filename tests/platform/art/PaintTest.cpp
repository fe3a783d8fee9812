// SPDX-License-Identifier: MIT
// The painter's coverage, compositing and gradients on small images.
#include <gtest/gtest.h>
#include "platform/art/Paint.h"

using namespace art;

namespace {
// Alpha of one pixel as a fraction from 0 to 1, unpacked from its 32-bit value.
float alphaAt(const Image& img, int x, int y) { return unpack(img.at(x, y)).a; }
}  // namespace

TEST(Paint, CircleIsOpaqueInsideTransparentOutsideAndPartialOnTheEdge) {
    Image img(32, 32);
    Painter p(img);
    p.draw(circle({16, 16}, 10.25f), Color{1, 0, 0, 1});
    EXPECT_EQ(img.at(16, 16), 0xFFFF0000u);
    // Pixels are judged at their centres: this one's is at y 29.5, 13.5 from the circle's centre
    // and well past the radius of 10.25, so it must stay exactly zero.
    EXPECT_EQ(img.at(1, 1), 0u);
    EXPECT_EQ(img.at(16, 29), 0u);
    // Pixel 26's centre lies 0.25 px outside the edge: a quarter covered, colour kept whole.
    Color edge = unpack(img.at(26, 16));
    // Coverage is one half on the edge and falls by the distance outside it: 0.5 - 0.25 = 0.25.
    // The centre is also half a pixel off in y, which makes it about 0.24, within the tolerance.
    EXPECT_NEAR(edge.a, 0.25f, 0.02f);
    EXPECT_NEAR(edge.r, 1.f, 0.01f);
    EXPECT_EQ(alphaAt(img, 25, 16), 1.f);
}

TEST(Paint, SourceOverBlendsStraightAlpha) {
    Image img(4, 4, pack({0, 0, 1, 1}));
    Painter p(img);
    p.draw(roundRect(0, 0, 4, 4, 0), Color{1, 0, 0, 0.5f});
    Color c = unpack(img.at(1, 1));
    // Half red over opaque blue: red 1 * 0.5, blue 1 * (1 - 0.5), alpha 0.5 + 1 * 0.5 = 1. The
    // tolerance leaves room for 8-bit rounding, as 0.5 is not a whole number of 255ths.
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.b, 0.5f, 0.01f);
    EXPECT_NEAR(c.a, 1.f, 0.01f);
    // Over transparent the colour stays whole and only alpha is partial.
    Image clear(4, 4);
    Painter q(clear);
    q.draw(roundRect(0, 0, 4, 4, 0), Color{1, 0, 0, 0.5f});
    Color d = unpack(clear.at(1, 1));
    EXPECT_NEAR(d.r, 1.f, 0.01f);
    EXPECT_NEAR(d.a, 0.5f, 0.01f);
}

TEST(Paint, GradientsHitTheirEndColours) {
    Fill lin = Fill::linear({0, 0}, {1, 0, 0, 1}, {10, 0}, {0, 0, 1, 1});
    EXPECT_EQ(lin.at(0, 5), (Color{1, 0, 0, 1}));
    EXPECT_EQ(lin.at(10, 5), (Color{0, 0, 1, 1}));
    EXPECT_EQ(lin.at(-3, 0), (Color{1, 0, 0, 1}));  // clamped beyond the ends
    EXPECT_NEAR(lin.at(5, 0).r, 0.5f, 1e-5f);
    Fill rad = Fill::radial({5, 5}, 4, {1, 1, 1, 1}, {0, 0, 0, 1});
    EXPECT_EQ(rad.at(5, 5), (Color{1, 1, 1, 1}));
    // The point is 4 below the centre, exactly the radius, so the outer colour is reached in full.
    EXPECT_EQ(rad.at(5, 9), (Color{0, 0, 0, 1}));

    Image img(16, 8);
    Painter p(img);
    p.fill(Fill::vertical(0, {1, 1, 1, 1}, 8, {0, 0, 0, 1}));
    // Row 0 is sampled at y 0.5 of 8, giving about 0.94, and row 7 at 7.5, giving about 0.06;
    // neither reaches pure white or black.
    EXPECT_GT(unpack(img.at(3, 0)).r, 0.9f);
    EXPECT_LT(unpack(img.at(3, 7)).r, 0.1f);
}

TEST(Paint, ShapesSignTheirDistanceInsideNegative) {
    struct Case {
        const char* name;
        Shape s;
        Vec2 in, out;
    };
    // The outside points probe what each shape leaves out: the ring's hole, the part of the arc's
    // circle beyond its sweep, the disc cut away by subtract. For rotate, a flat bar turned a
    // quarter stands upright, so (10, 1) comes inside and (1, 10), inside before the turn, falls
    // outside.
    const Case cases[] = {
        {"ring", ring({10, 10}, 6, 2), {16, 10}, {10, 10}},
        {"capsule", capsule({2, 10}, {18, 10}, 4), {18, 11}, {10, 14}},
        {"star", star({10, 10}, 8, 3), {10, 3}, {16, 4}},
        {"triangle", triangle({0, 0}, {20, 0}, {0, 20}), {4, 4}, {15, 15}},
        {"arrow", arrow({2, 10}, {18, 10}, 4, 10, 6), {16, 10}, {4, 14}},
        {"arc", arc({10, 10}, 6, 2, 0, 1.57f), {14.2f, 5.8f}, {4, 10}},
        {"subtract", subtract(circle({10, 10}, 8), circle({10, 10}, 4)), {10, 4}, {10, 10}},
        {"rotate", rotate(roundRect(0, 8, 20, 4, 0), {10, 10}, 1.5708f), {10, 1}, {1, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_LT(c.s(c.in.x, c.in.y), 0) << c.name;
        EXPECT_GT(c.s(c.out.x, c.out.y), 0) << c.name;
    }
}

TEST(Paint, ShadowFallsSoftlyUnderTheOffset) {
    Image img(48, 48);
    Painter p(img);
    p.shadow(circle({20, 20}, 8), {6, 6}, 6, {0, 0, 0, 0.5f});
    EXPECT_NEAR(alphaAt(img, 26, 26), 0.5f, 0.06f);
    // The shadow's circle is centred at (26, 26) with radius 8, so its edge is at x 34. This
    // pixel's centre is 1.5 beyond that, where only the blur can have put any alpha.
    float rim = alphaAt(img, 35, 26);
    EXPECT_GT(rim, 0.005f);
    EXPECT_LT(rim, 0.3f);
    EXPECT_EQ(img.at(2, 2), 0u);
}

TEST(Paint, BoxBlurKeepsColourAndSpreadsAlpha) {
    Image img(21, 21);
    img.at(10, 10) = 0xFFFF8000u;
    boxBlur(img, 2, 1);
    Color c = unpack(img.at(12, 12));
    // Radius 2 in one pass averages a 5 by 5 window, so one opaque pixel leaves 1/25 in each of 25
    // pixels. (12, 12) is the far corner of that square, and (13, 10), three away, must stay
    // untouched.
    EXPECT_NEAR(c.a, 1.f / 25, 0.01f);
    EXPECT_NEAR(c.r, 1.f, 0.02f);  // premultiplied blur: no dark fringe
    EXPECT_NEAR(c.g, 0.5f, 0.03f);
    EXPECT_EQ(img.at(13, 10), 0u);
}
