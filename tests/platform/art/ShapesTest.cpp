// SPDX-License-Identifier: MIT
// Every ready-made picture comes at the size asked for and has something drawn in it.
#include <gtest/gtest.h>
#include <functional>
#include "platform/art/Shapes.h"

using namespace art;

namespace {
// Counts pixels whose alpha, the top byte, is above 200 of 255, so faint edges and soft shadows do
// not pass for a drawn picture.
int opaquePixels(const Image& img) {
    int n = 0;
    for (uint32_t p : img.pixels) n += (p >> 24) > 200;
    return n;
}
}  // namespace

TEST(Shapes, PicturesComeAtTheRequestedSizeAndAreNotEmpty) {
    struct Case {
        const char* name;
        int w, h;
        // All makers share one signature so that the table can hold them. Those that take a single
        // size ignore the height, so their rows must give equal width and height or the height
        // check fails.
        std::function<Image(int, int)> make;
    };
    const Case cases[] = {
        {"panel", 300, 200, [](int w, int h) { return panel(w, h); }},
        {"button", 200, 70, [](int w, int h) { return button(w, h, Palette::play); }},
        {"square button", 200, 70, [](int w, int h) { return button(w, h, Palette::close, false); }},
        {"round button", 64, 64, [](int w, int) { return roundButton(w, Palette::accent); }},
        {"star", 64, 64, [](int w, int) { return star(w); }},
        {"dice", 72, 72, [](int w, int) { return dice(4, w); }},
        {"arrow left", 50, 50, [](int w, int) { return arrowLeft(w); }},
        {"arrow right", 50, 50, [](int w, int) { return arrowRight(w); }},
        {"check", 40, 40, [](int w, int) { return checkMark(w); }},
        {"cross", 40, 40, [](int w, int) { return crossMark(w); }},
        {"bar bg", 200, 24, [](int w, int h) { return barBackground(w, h); }},
        {"bar fill", 200, 24, [](int w, int h) { return barFill(w, h); }},
        {"token", 60, 60, [](int w, int) { return token(w, Palette::red); }},
        {"ring", 60, 60, [](int w, int) { return highlightRing(w); }},
        {"crown", 80, 80, [](int w, int) { return crown(w); }},
        {"trophy", 80, 80, [](int w, int) { return trophy(w); }},
        {"vignette", 54, 86, [](int w, int h) { return vignette(w, h); }},
        {"menu", 54, 86, [](int w, int h) { return menuBackground(w, h); }},
    };
    for (const auto& c : cases) {
        Image img = c.make(c.w, c.h);
        EXPECT_EQ(img.width, c.w) << c.name;
        EXPECT_EQ(img.height, c.h) << c.name;
        // More than a twentieth of the area must be nearly opaque: a 64 by 64 star needs over 204
        // such pixels, so an empty or barely tinted image fails.
        EXPECT_GT(opaquePixels(img), c.w * c.h / 20) << c.name;
    }
}

TEST(Shapes, EveryIconHasAGlyph) {
    // Counts on Close being the last icon and on the values running from 0 without gaps; an icon
    // added after Close would not be tested here.
    for (int i = 0; i <= int(Icon::Close); ++i) {
        Image g = iconGlyph(Icon(i), 64);
        EXPECT_GT(opaquePixels(g), 64 * 64 / 25) << "icon " << i;
        EXPECT_EQ(iconButton(Icon(i), 64, Palette::accent).width, 64);
    }
}

TEST(Shapes, DiceFacesShowTheirPips) {
    // Pips are the dark pixels on a white face; more pips, more dark.
    auto dark = [](const Image& img) {
        int n = 0;
        for (uint32_t p : img.pixels) {
            Color c = unpack(p);
            // A pixel is dark when it is nearly opaque and its three channels sum to less than 1,
            // where white sums to 3. The alpha test keeps clear pixels, whose channels may be
            // zero, out of the count.
            n += c.a > 0.9f && c.r + c.g + c.b < 1.0f;
        }
        return n;
    };
    int last = 0;
    // Each face from 2 to 6 must have strictly more dark pixels than the one before, so two faces
    // drawn alike fail.
    for (int f = 2; f <= 6; ++f) {
        int d = dark(dice(f, 96));
        EXPECT_GT(d, last) << "face " << f;
        last = d;
    }
    // Face 1 stands outside the rising count: it must only show some dark, so its pip may be of
    // another size than the others.
    EXPECT_GT(dark(dice(1, 96)), 0);
}
