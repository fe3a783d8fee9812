// SPDX-License-Identifier: MIT
#include "AdsArt.h"
#include <vector>
#include "platform/art/Colors.h"
#include "platform/art/Paint.h"
#include "platform/art/Palette.h"
#include "platform/art/Sdf.h"
#include "platform/art/Shapes.h"
#include "platform/render/Sprite.h"

namespace ads {

namespace {

using art::Palette;
using eng::Image;
using eng::Vec2;

// A shield standing on its point, `h` tall, centred on `c` (image y runs down).
art::Shape shield(Vec2 c, float h) {
    // All points scale with h. For h = 140 the shield is 112 wide, its sides run from 50.4 above
    // the centre to 2.8 below it, and the point lies 70 below.
    const float w = h * 0.8f;
    return art::polygon({{c.x - w / 2, c.y - h * 0.36f},
                         {c.x, c.y - h / 2},
                         {c.x + w / 2, c.y - h * 0.36f},
                         {c.x + w / 2, c.y + h * 0.02f},
                         {c.x, c.y + h / 2},
                         {c.x - w / 2, c.y + h * 0.02f}});
}

// Takes the same centre and height as the shield under it, so the mark keeps its place and
// proportion at both sizes drawn here.
void tick(art::Painter& p, Vec2 c, float h, eng::Color colour) {
    const std::vector<Vec2> stroke{
        {c.x - h * 0.2f, c.y}, {c.x - h * 0.04f, c.y + h * 0.16f}, {c.x + h * 0.22f, c.y - h * 0.14f}};
    p.draw(art::polyline(stroke, h * 0.1f), colour);
}

// These sizes both declare the sprites in loadArt and size the painted images, so the two stay
// equal.
constexpr int kButtonSize = 128;
constexpr int kShieldWidth = 140, kShieldHeight = 160;
constexpr int kCardWidth = 480, kCardHeight = 300;

Image privacyButton() {
    const int size = kButtonSize;
    Image img = art::roundButton(size, Palette::accent);
    art::Painter p(img);
    // The round button's face sits a little above the middle: its shadow takes the bottom.
    const Vec2 c{size * 0.5f, 56};
    p.draw(shield(c, 58), Palette::white);
    tick(p, c, 58, Palette::accent);
    return img;
}

Image bigShield() {
    Image img(kShieldWidth, kShieldHeight);
    art::Painter p(img);
    // The middle of the 140 by 160 image. A shield 140 tall leaves 10 pixels above and below for
    // its outline and shadow.
    const Vec2 c{70, 80};
    const art::Shape s = shield(c, 140);
    p.shadow(s, {0, 5}, 7);
    // The gradient runs from 10 to 150, the top and bottom of the shield (80 minus and plus 70).
    p.draw(s, art::Fill::vertical(10, Palette::accent, 150, art::darken(Palette::accent, 0.25f)));
    p.stroke(s, 5, Palette::white);
    tick(p, c, 140, Palette::white);
    return img;
}

}  // namespace

void loadArt() {
    eng::Sprites::define(sprite::kPrivacyButton, kButtonSize, kButtonSize, privacyButton);
    eng::Sprites::define(sprite::kShield, kShieldWidth, kShieldHeight, bigShield);
    eng::Sprites::define(sprite::kNativeCard, kCardWidth, kCardHeight,
                         [] { return art::panel(kCardWidth, kCardHeight, Palette::white, Palette::accent); });
}

}  // namespace ads
