// SPDX-License-Identifier: MIT
// The setup and shop pictures: seat frames, round arrow buttons, the person / computer toggle,
// price tags and tabs, in the shared palette so they sit well on the match's backdrop.
#include "SetupArt.h"
#include <functional>
#include <vector>
#include "platform/art/Paint.h"
#include "platform/art/Shapes.h"
#include "platform/art/UiSprites.h"
#include "platform/render/Sprite.h"

namespace frontend {

namespace {

using namespace art;
using eng::Vec2;

// Paints the setup and shop pictures in code and registers them as named sprites. Each painter
// function returns one finished Image; loadSetupArt lists the fixed-size ones by name and size,
// while sheetSprite adds a card for each size asked for. Painters work from back to front, shadow,
// then fill, then outline or glyph, since later layers cover earlier ones. Shapes stay a few
// pixels inside their image so that shadows and strokes have room.
const Color kSheetTop = hex(0x14352A, 0.72f), kSheetBottom = hex(0x0B2219, 0.82f);
const Color kComputerColour = hex(0x7A5CE0);

// The card leaves 6 free at each side, 4 above and 10 below, where the shadow falls. At 600 x 400
// it is 588 x 386 and ends at y = 390, which is also where the gradient stops (fh - 10).
Image sheet(int w, int h) {
    Image img(w, h);
    Painter p(img);
    const float fw = float(w), fh = float(h);
    Shape card = roundRect(6, 4, fw - 12, fh - 14, 32);
    p.shadow(card, {0, 5}, 5);
    p.draw(card, Fill::vertical(4, kSheetTop, fh - 10, kSheetBottom));
    p.stroke(card, 3, withAlpha(Palette::gold, 0.55f));
    return img;
}

// Cutting the inner rectangle out leaves a ring 9 wide (from 4 to 13) with a clear middle, so what
// lies behind the frame shows through.
Image seatFrame() {
    Image img(140, 140);
    Painter p(img);
    Shape frame = subtract(roundRect(4, 4, 132, 132, 26), roundRect(13, 13, 114, 114, 20));
    p.shadow(frame, {0, 3}, 4);
    p.draw(frame, Fill::vertical(4, Palette::white, 136, Palette::cream));
    // Stroked on the outer rectangle, not on `frame`, whose outline also includes the edge of the
    // hole.
    p.stroke(roundRect(4, 4, 132, 132, 26), 2, withAlpha(Palette::goldDeep, 0.8f));
    return img;
}

// A gold tab for the seat number; it sits across the frame's top edge.
Image seatBadge() {
    Image img(64, 34);
    Painter p(img);
    Shape pill = roundRect(3, 2, 58, 28, 14);
    p.shadow(pill, {0, 2}, 2);
    p.draw(pill, Fill::vertical(2, lighten(Palette::gold, 0.15f), 30, Palette::goldDeep));
    p.stroke(pill, 2, Palette::white);
    return img;
}

// A round blue button with a back arrow: the quieter way back, unlike the orange page arrows.
Image backButton() {
    Image img = roundButton(72, Palette::accent);
    Painter p(img);
    // For a glyph 40 wide, (72 - 40) / 2 = 16 centres it across; 14 sets it 2 above the middle.
    // roundArrow uses the same offsets, so the three buttons line up.
    p.blit(arrowLeft(40), 16, 14);
    return img;
}

Image roundArrow(bool right) {
    Image img = roundButton(72, Palette::orange);
    Painter p(img);
    Image glyph = right ? arrowRight(40) : arrowLeft(40);
    p.blit(glyph, 16, 14);
    return img;
}

Image countBox() {
    Image img(110, 84);
    Painter p(img);
    Shape box = roundRect(5, 5, 100, 72, 18);
    p.shadow(box, {0, 4}, 6);
    // The gradient runs over the box's own height, 5 to 5 + 72 = 77; move both together.
    p.draw(box, Fill::vertical(5, Palette::white, 77, Palette::cream));
    p.stroke(box, 3, Palette::panelBorder);
    return img;
}

// A head and shoulders: the person glyph.
Shape personGlyph(Vec2 c, float s) {
    // All lengths are fractions of `s`, so the glyph scales as a whole. The head ends 0.02 s above
    // the centre and the shoulders start 0.04 s below it: a gap of about 2.3 at s = 38.
    return unite(circle({c.x, c.y - s * 0.22f}, s * 0.2f),
                 roundRect(c.x - s * 0.32f, c.y + s * 0.04f, s * 0.64f, s * 0.36f, s * 0.18f));
}

// A robot head with an antenna and two eyes: the computer glyph.
Shape robotGlyph(Vec2 c, float s) {
    Shape head = roundRect(c.x - s * 0.34f, c.y - s * 0.2f, s * 0.68f, s * 0.5f, s * 0.12f);
    // The stalk starts on the head's top edge, c.y - 0.2 s, so the union leaves no gap between
    // them.
    Shape antenna = unite(capsule({c.x, c.y - s * 0.2f}, {c.x, c.y - s * 0.38f}, s * 0.06f),
                          circle({c.x, c.y - s * 0.4f}, s * 0.08f));
    Shape eyes = unite(circle({c.x - s * 0.14f, c.y + 0.02f * s}, s * 0.08f),
                       circle({c.x + s * 0.14f, c.y + 0.02f * s}, s * 0.08f));
    // The eyes are holes, not paint: the button's colour shows through them in whichever colour
    // the glyph is drawn.
    return subtract(unite(head, antenna), eyes);
}

Image toggle(bool computer) {
    Image img = button(132, 52, computer ? kComputerColour : Palette::accent);
    Painter p(img);
    Vec2 c{34, 25};
    p.draw(computer ? robotGlyph(c, 38) : personGlyph(c, 38), Palette::white);
    // A small switch knob on the other end tells the two states apart at a glance.
    Vec2 knob{computer ? 104.f : 80.f, 25};
    // The track spans x 66 to 118. A knob of radius 12 at 80 or 104 stays 2 inside either end (68
    // and 116), and it is drawn after the track so that it lies on top.
    p.draw(roundRect(66, 15, 52, 20, 10), withAlpha(Palette::ink, 0.35f));
    p.draw(circle(knob, 12), Palette::white);
    return img;
}

Image priceTag() {
    Image img = button(220, 76, Palette::orange);
    Painter p(img);
    // The star keeps to the left end, leaving the rest of the button's width free.
    p.blit(star(50), 22, 10);
    return img;
}

// Has the same size as priceTag, so one can replace the other without moving the layout. (220 -
// 44) / 2 = 88 centres a mark 44 wide.
Image owned() {
    Image img = button(220, 76, Palette::play);
    Painter p(img);
    p.blit(checkMark(44), 88, 12);
    return img;
}

Image lock() {
    Image img(96, 110);
    Painter p(img);
    // The angles are a quarter turn to either side, which makes half a ring, centred on the body's
    // top edge at y = 44.
    Shape shackle = arc({48, 44}, 26, 10, -1.5708f, 1.5708f);
    Shape body = roundRect(14, 44, 68, 58, 12);
    // One shadow for the joined shape; two separate ones would darken where the parts overlap.
    p.shadow(unite(shackle, body), {0, 4}, 6);
    p.draw(shackle, Fill::vertical(14, hex(0xE6E9EF), 50, hex(0xA7AEBB)));
    p.draw(body, Fill::vertical(44, Palette::gold, 102, Palette::goldDeep));
    p.draw(unite(circle({48, 66}, 8), roundRect(44, 66, 8, 20, 4)), shade(Palette::goldDeep, 0.6f));
    return img;
}

// Both states use the same pill, so switching tabs changes the colours but not the outline or
// position.
Image tab(bool on) {
    Image img(168, 72);
    Painter p(img);
    Shape pill = roundRect(6, 6, 156, 58, 22);
    p.shadow(pill, {0, 4}, 6);
    if (on) {
        p.draw(pill, Fill::vertical(6, Palette::underWords(Palette::gold), 64, darken(Palette::goldDeep, 0.5f)));
        p.highlight(pill, 8, withAlpha(Palette::white, 0.5f));
    } else {
        p.draw(pill, Fill::vertical(6, hex(0x2E5A47), 64, hex(0x1B3A2D)));
        p.stroke(pill, 2, withAlpha(Palette::white, 0.25f));
    }
    return img;
}

Image tabIcon(int which) {
    Image img(64, 64);
    Painter p(img);
    if (which == 0) {
        p.draw(personGlyph({32, 34}, 56), Palette::white);
    } else if (which == 1) {
        // Squares of 13 set 15 apart leave gaps of 2. Odd r + c is fainter, so the corners and the
        // centre stand out as on a chequered board.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.draw(roundRect(10 + c * 15.f, 10 + r * 15.f, 13, 13, 3),
                       withAlpha(Palette::white, (r + c) % 2 ? 0.55f : 1));
    } else {
        // Any number other than 0 and 1 ends up here.
        p.blit(star(56), 4, 4);
    }
    return img;
}

}  // namespace

void loadSetupArt() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    loadUiSprites();
    using namespace setupSprite;
    struct Job {
        const char* name;
        int width, height;  // what `draw` paints
        std::function<Image()> draw;
    };
    // The sizes repeat those inside the painters and nothing here compares them, so change both
    // together. Painters that take an argument are wrapped in lambdas to fit `draw`.
    const std::vector<Job> jobs = {
        {kSeatFrame, 140, 140, seatFrame},
        {kSeatBadge, 64, 34, seatBadge},
        {kBack, 72, 72, backButton},
        {kArrowLeft, 72, 72, [] { return roundArrow(false); }},
        {kArrowRight, 72, 72, [] { return roundArrow(true); }},
        {kCountBox, 110, 84, countBox},
        {kPerson, 132, 52, [] { return toggle(false); }},
        {kComputer, 132, 52, [] { return toggle(true); }},
        {kBuy, 220, 76, priceTag},
        {kOwned, 220, 76, owned},
        {kLock, 96, 110, lock},
        {kTabOn, 168, 72, [] { return tab(true); }},
        {kTabOff, 168, 72, [] { return tab(false); }},
        {kTabIcons[0], 64, 64, [] { return tabIcon(0); }},
        {kTabIcons[1], 64, 64, [] { return tabIcon(1); }},
        {kTabIcons[2], 64, 64, [] { return tabIcon(2); }},
    };
    for (const Job& j : jobs) eng::Sprites::define(j.name, j.width, j.height, j.draw);
}

std::string sheetSprite(int width, int height) {
    // The size is part of the name: 600 by 400 gives "setup/sheet_600x400", and pages of equal
    // size share one sprite.
    const std::string name = "setup/sheet_" + std::to_string(width) + "x" + std::to_string(height);
    // Width and height are captured by value because the painter can run after this call has
    // returned.
    if (!eng::Sprites::has(name)) eng::Sprites::define(name, width, height, [=] { return sheet(width, height); });
    return name;
}

}  // namespace frontend
