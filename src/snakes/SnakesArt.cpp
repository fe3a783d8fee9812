// SPDX-License-Identifier: MIT
// Every picture of Snakes & Ladders, drawn with the art toolkit: three boards with their ladders
// and snakes where the tables put them, twelve characters, eight backgrounds, the die, stars,
// the podium and the match's small pieces of scenery.
#include "SnakesArt.h"
#include <cmath>
#include <string>
#include <thread>
#include <vector>
#include "BoardGrid.h"
#include "BoardTables.h"
#include "platform/art/Paint.h"
#include "platform/art/Palette.h"
#include "platform/art/Shapes.h"
#include "platform/art/UiSprites.h"
#include "platform/render/Reference.h"
#include "platform/render/Sprite.h"

namespace snakes {

namespace {

using art::Color;
using art::Fill;
using art::hex;
using art::Painter;
using art::Palette;
using art::Shape;
using art::Vec2;
using art::withAlpha;
using eng::Image;

// Paints pictures in code, in pixels with y growing downwards, and registers them as sprites by
// name. loadArt() is the way in: it pairs a name and a size with the function that paints the
// picture. board() places its cells through cellOf() and joins square centres with drawLadder()
// and drawSnake(), while character() builds its heads from head(), eyes(), cheeks() and smile().
// Nothing is layered except by order, so whatever is drawn later covers what came before. The
// colour tables are indexed by the same numbers as the sprite names, and must stay in step with
// them.
constexpr float kPi = 3.14159265358979f;
const Color kInk = hex(0x2B2A3A);
const Color kSoftShadow{0.05f, 0.08f, 0.06f, 0.35f};

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
float length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
// A vector of length zero gives {0, 1}, straight down the picture, instead of a division by zero.
Vec2 unit(Vec2 a) {
    float l = length(a);
    return l > 0 ? a * (1 / l) : Vec2{0, 1};
}
// A quarter turn that keeps the length: {0, 1} becomes {-1, 0}. The perpendicular of a unit vector
// can therefore be scaled straight to pixels.
Vec2 perp(Vec2 a) { return {-a.y, a.x}; }

// ---------------------------------------------------------------- digits

// Stroke digits in a unit box (x 0..1, y 0..1 from the top), drawn as round-capped polylines.
Shape digitShape(int d, Vec2 at, float w, float h, float t) {
    // Maps points of the unit box to pixels. In a box 12 wide and 20 high at (100, 50), the point
    // {0.58, 1} lands at (106.96, 70). The stroke t is in pixels already and is not scaled with
    // the box.
    auto P = [&](std::initializer_list<Vec2> pts) {
        std::vector<Vec2> v;
        for (Vec2 p : pts) v.push_back({at.x + p.x * w, at.y + p.y * h});
        return art::polyline(v, t);
    };
    // A closed oval centred across the box: cy and ry are shares of the height, rx a share of the
    // width. The whole of the 0 is one such loop, and 6, 8 and 9 use them as parts.
    auto loop = [&](float cy, float ry, float rx) {
        return art::outline(art::ellipse({at.x + 0.5f * w, at.y + cy * h}, rx * w, ry * h), t);
    };
    switch (d) {
        case 0: return loop(0.5f, 0.5f, 0.42f);
        case 1: return P({{0.22f, 0.22f}, {0.58f, 0}, {0.58f, 1}});
        case 2:
            return P(
                {{0.08f, 0.24f}, {0.3f, 0.01f}, {0.72f, 0.01f}, {0.92f, 0.24f}, {0.84f, 0.5f}, {0.08f, 1}, {0.95f, 1}});
        case 3:
            return P({{0.08f, 0.08f},
                      {0.5f, 0},
                      {0.88f, 0.2f},
                      {0.8f, 0.42f},
                      {0.42f, 0.5f},
                      {0.86f, 0.6f},
                      {0.92f, 0.84f},
                      {0.55f, 1},
                      {0.08f, 0.92f}});
        case 4: return P({{0.72f, 1}, {0.72f, 0}, {0.06f, 0.7f}, {0.98f, 0.7f}});
        case 5:
            return P({{0.88f, 0},
                      {0.2f, 0},
                      {0.12f, 0.46f},
                      {0.55f, 0.38f},
                      {0.92f, 0.6f},
                      {0.86f, 0.88f},
                      {0.5f, 1},
                      {0.08f, 0.9f}});
        case 6: return art::unite(P({{0.8f, 0.04f}, {0.45f, 0}, {0.14f, 0.3f}, {0.1f, 0.68f}}), loop(0.7f, 0.3f, 0.4f));
        case 7: return P({{0.06f, 0}, {0.94f, 0}, {0.38f, 1}});
        case 8: return art::unite(loop(0.25f, 0.25f, 0.33f), loop(0.73f, 0.27f, 0.42f));
        // The 9, and also whatever is not a digit from 0 to 8, so callers have to pass a single
        // decimal digit.
        default:
            return art::unite(P({{0.2f, 0.96f}, {0.55f, 1}, {0.86f, 0.7f}, {0.9f, 0.32f}}), loop(0.3f, 0.3f, 0.4f));
    }
}

// Draws n centred on `centre`, with h as the height of its digits. It expects n to be zero or
// more, since a minus sign is no digit that digitShape() knows.
void drawNumber(Painter& p, int n, Vec2 centre, float h, Color c) {
    std::string s = std::to_string(n);
    // Width, gap and stroke follow the height. For 100 at height 21 a digit is 12.18 wide, the gap
    // 2.94 and the stroke 3.57, so the total is 3 * 12.18 + 2 * 2.94 = 42.42 and drawing starts
    // 21.21 left of the centre. The lower limit of 1.6 keeps the strokes of very small numbers
    // from fading away.
    float w = h * 0.58f, gap = h * 0.14f, t = std::max(1.6f, h * 0.17f);
    float total = s.size() * w + (s.size() - 1) * gap;
    float x = centre.x - total / 2;
    for (char ch : s) {
        Shape g = digitShape(ch - '0', {x, centre.y - h / 2}, w, h, t);
        // A pale copy a little lower goes first. The digit then covers most of it, and the strip
        // left below reads as an engraved edge.
        p.draw(art::translate(g, {0, h * 0.06f}), withAlpha(Palette::white, 0.45f));
        p.draw(g, c);
        x += w + gap;
    }
}

// ---------------------------------------------------------------- boards

struct BoardTheme {
    // `light` and `dark` are the two colours of the checkered cells, `ink` tints the numbers and
    // `rail` is the wood of the ladders.
    Color frame, light, dark, ink, rail;
    Color snakes[4];
};

// The row is the board's number, the same one that boardJumps() and boardSprite() take, so a
// further board needs its row here as well.
const BoardTheme kThemes[kBoardCount] = {
    // Meadow: greens and creams, a wooden frame.
    {hex(0x8A5A2B),
     hex(0xFFF4D6),
     hex(0xBFE59A),
     hex(0x55613A),
     hex(0xC98A4B),
     {hex(0x4CB944), hex(0xE2463F), hex(0x9B59D0), hex(0xF59331)}},
    // Lagoon: sea blues and sand.
    {hex(0x1F5F8B),
     hex(0xFDF2D8),
     hex(0xA7DCF2),
     hex(0x2F5A73),
     hex(0xD9A05B),
     {hex(0x2BA84A), hex(0xE5484D), hex(0xF6C327), hex(0x8E44AD)}},
    // Candy: pinks and lilacs.
    {hex(0x8E3B8A),
     hex(0xFFF0F6),
     hex(0xF7C6DF),
     hex(0x7A3F6E),
     hex(0xE8B04A),
     {hex(0x3C8DE8), hex(0x4CC25A), hex(0xF59331), hex(0xE2463F)}},
};

constexpr int kCellPx = 72;
constexpr int kFramePx = 18;
// Cells plus a frame on both sides: with 10 cells to a side, 720 + 36 = 756 pixels.
constexpr int kBoardPx = kCellPx * kGridSide + 2 * kFramePx;
constexpr float kBoardPpu = kCellPx / 0.42f;  // one cell is 0.42 world units on the match screen

// Rows count from the bottom of the board but pixels from the top, hence the flip. On a side of
// 10, row 0 and column 0 give x = 18 + 36 = 54 and y = 18 + 9.5 * 72 = 702.
Vec2 squareCentre(int square) {
    Cell c = cellOf(square);
    return {kFramePx + (c.column + 0.5f) * kCellPx, kFramePx + (kGridSide - 1 - c.row + 0.5f) * kCellPx};
}

// Both ends are square centres. The rails run 14 pixels past each of them and stand 13 pixels
// either side of the line between them.
void drawLadder(Painter& p, Vec2 foot, Vec2 top, Color wood) {
    Vec2 dir = unit(top - foot), side = perp(dir) * 13.f;
    Vec2 a = foot - dir * 14.f, b = top + dir * 14.f;
    Color dark = art::darken(wood, 0.35f);
    float len = length(b - a);
    // Counts the spaces between rungs, about 24 pixels each, and the loop below leaves out both
    // ends. A length of 240 gives 10 spaces and 9 rungs; the minimum of 2 leaves a very short
    // ladder one rung in its middle.
    int rungs = std::max(2, int(len / 24));
    // Shadow first, then rungs under the rails.
    for (int s : {-1, 1})
        p.draw(art::capsule(a + side * float(s) + Vec2{3, 5}, b + side * float(s) + Vec2{3, 5}, 9), kSoftShadow);
    for (int i = 1; i < rungs; ++i) {
        Vec2 at = a + (b - a) * (float(i) / rungs);
        p.draw(art::capsule(at - side + Vec2{2, 4}, at + side + Vec2{2, 4}, 6), kSoftShadow);
        p.draw(art::capsule(at - side, at + side, 6), dark);
        p.draw(art::capsule(at - side + Vec2{0, -1}, at + side + Vec2{0, -1}, 4), wood);
    }
    // Each rail is three strokes, one on top of the other: a dark one 9 wide, a lighter one 6 wide
    // moved up and left, and a thin white glint moved further the same way. What stays visible of
    // the dark one makes a shaded edge at the lower right.
    for (int s : {-1, 1}) {
        Shape rail = art::capsule(a + side * float(s), b + side * float(s), 9);
        p.draw(rail, dark);
        p.draw(art::capsule(a + side * float(s) + Vec2{-1, -1}, b + side * float(s) + Vec2{-1, -1}, 6),
               art::lighten(wood, 0.12f));
        p.draw(art::capsule(a + side * float(s) + Vec2{-2, -2}, b + side * float(s) + Vec2{-2, -2}, 2),
               withAlpha(Palette::white, 0.45f));
    }
}

// Paints the body as a dense row of circles along a waving line from head to tail, then the head
// on top. An odd or even seed decides which side the first bend goes to.
void drawSnake(Painter& p, Vec2 head, Vec2 tail, Color body, int seed) {
    Vec2 d = tail - head, n = perp(unit(d));
    float len = length(d);
    // Longer snakes wave more often and further out. A length of 300 gives 2 + 0.5 = 2.5 waves and
    // a swing of 10 + 15 = 25 pixels; from 320 on the swing stays at 26. Below a length of 75 the
    // rounding gives 0, and the minimum makes that 1.5 waves.
    float waves = std::max(1.f, std::round(len / 150)) + 0.5f;
    float amp = std::min(26.f, 10 + len * 0.05f) * (seed % 2 ? 1 : -1);
    // The second sine is zero at t = 0 and t = 1 and swells between, so the body begins exactly at
    // the head and ends exactly at the tail however widely it waves.
    auto at = [&](float t) { return head + d * t + n * (amp * std::sin(t * kPi * 2 * waves) * std::sin(t * kPi)); };
    // Tapers from 15 pixels at the head, t = 0, to 5 at the tail, t = 1.
    auto radius = [&](float t) { return 5 + 10 * std::pow(1 - t, 0.6f); };
    // About one circle for every 2.5 pixels of straight distance, close enough to look like a
    // smooth body. The extra 8 also keep `steps` above zero, as t divides by it.
    int steps = int(len / 2.5f) + 8;
    Color belly = art::lighten(body, 0.45f), back = art::darken(body, 0.3f);
    // The shadow has a pass of its own, before the body, so that no part of the body is darkened
    // by the shadow of another. The alpha is low because neighbouring circles overlap heavily and
    // their tints add up.
    for (int i = steps; i >= 0; --i) {
        float t = float(i) / steps;
        p.draw(art::circle(at(t) + Vec2{3, 5}, radius(t)), withAlpha(kSoftShadow, 0.12f));
    }
    // From tail to head, so that the thicker part lies over the thinner. Each circle brings its
    // dark rim and the next one covers most of it, which leaves an outline only along the two
    // sides.
    for (int i = steps; i >= 0; --i) {
        float t = float(i) / steps;
        Vec2 c = at(t);
        float r = radius(t);
        // Bands of 16 pixels measured along the straight line: a circle 10 pixels from the head
        // falls in band 0 and takes the plain colour, one 20 pixels away falls in band 1 and is
        // paler.
        bool stripe = int(t * len / 16) % 2 == 0;
        p.draw(art::circle(c, r + 1.2f), back);
        p.draw(art::circle(c, r), stripe ? body : art::mix(body, belly, 0.35f));
        p.draw(art::circle(c - Vec2{r * 0.3f, r * 0.35f}, r * 0.35f), withAlpha(Palette::white, 0.18f));
    }
    // Head: a rounded diamond facing away from the body, two eyes and a forked tongue.
    Vec2 f = unit(head - at(0.04f)), s = perp(f);
    // The direction f is taken from a point slightly down the body, so the head carries on the
    // line of the first bend. It sits 4 pixels ahead of the square's centre, and s points across
    // it for the eyes and cheeks.
    Vec2 hc = head + f * 4.f;
    Shape skull = art::unite(art::circle(hc, 16), art::circle(hc + f * 9.f, 11));
    Vec2 tip = hc + f * 22.f;
    // The tongue is drawn before the skull, which then hides its root; the stem reaches 22 pixels
    // forward and the skull 20, so mainly the fork shows.
    p.draw(art::polyline({tip, tip + f * 9.f + s * 4.f}, 2.2f), hex(0xE5484D));
    p.draw(art::polyline({tip, tip + f * 9.f - s * 4.f}, 2.2f), hex(0xE5484D));
    p.draw(art::capsule(hc + f * 14.f, tip, 2.6f), hex(0xE5484D));
    p.draw(art::inflate(skull, 1.5f), back);
    // The gradient's centre is moved 4 pixels to one side of the head, which makes the skull look
    // round instead of flat.
    p.draw(skull, Fill::radial(hc - s * 4.f, 20, art::lighten(body, 0.25f), body));
    for (float side : {-1.f, 1.f}) {
        Vec2 e = hc + f * 6.f + s * (7.f * side);
        p.draw(art::circle(e, 5.2f), Palette::white);
        p.draw(art::circle(e + f * 1.2f, 2.8f), kInk);
        p.draw(art::circle(e + f * 1.8f - s * 0.8f + Vec2{-0.8f, -0.8f}, 1.1f), Palette::white);
    }
    p.draw(art::circle(hc - f * 3.f + s * 10.f, 3), withAlpha(hex(0xFF8FA3), 0.6f));
    p.draw(art::circle(hc - f * 3.f - s * 10.f, 3), withAlpha(hex(0xFF8FA3), 0.6f));
}

// Paints frame, cells, goal, ladders and snakes in that order. `b` picks both the theme and the
// table of jumps, and must be below kBoardCount.
Image board(int b) {
    const BoardTheme& th = kThemes[b];
    Image img(kBoardPx, kBoardPx);
    Painter p(img);
    Shape frame = art::roundRect(0, 0, kBoardPx, kBoardPx, 26);
    p.draw(frame, Fill::vertical(0, art::lighten(th.frame, 0.2f), kBoardPx, art::darken(th.frame, 0.15f)));
    p.highlight(frame, 6, withAlpha(Palette::white, 0.35f));
    // The bed under the cells is 3 pixels larger than the grid on each side and shows through as
    // the dark lines between them. The 10 here stands for the grid's side, so it has to change
    // along with kGridSide.
    Shape inner = art::roundRect(kFramePx - 3, kFramePx - 3, kCellPx * 10 + 6, kCellPx * 10 + 6, 10);
    p.draw(inner, art::darken(th.frame, 0.35f));
    for (int k = 1; k <= kSquares; ++k) {
        Cell c = cellOf(k);
        float x = kFramePx + c.column * kCellPx, y = kFramePx + (kGridSide - 1 - c.row) * kCellPx;
        // Side by side or one above the other, two cells differ by one in column + row, so the
        // colours alternate. Column 0 of row 0 is light, column 1 dark.
        bool light = (c.column + c.row) % 2 == 0;
        Color base = light ? th.light : th.dark;
        Shape cell = art::roundRect(x + 1.5f, y + 1.5f, kCellPx - 3, kCellPx - 3, 7);
        p.draw(cell, Fill::vertical(y, art::lighten(base, 0.25f), y + kCellPx, art::darken(base, 0.04f)));
        p.highlight(cell, 4, withAlpha(Palette::white, 0.5f));
        // Big and dark enough to read in the corner of a square on a small window (360 x 576).
        drawNumber(p, k, {x + kCellPx * 0.28f + (k > 9 ? 6 : 0), y + 15}, 21, art::darken(th.ink, 0.25f));
    }
    // The goal gets a golden square with a star.
    {
        // Painted over the ordinary last cell at the same size and corner radius, so it hides that
        // cell together with its corner number. That is why the number is drawn again, above the
        // star.
        Vec2 g = squareCentre(kSquares);
        Shape cell = art::roundRect(g.x - kCellPx / 2 + 1.5f, g.y - kCellPx / 2 + 1.5f, kCellPx - 3, kCellPx - 3, 7);
        p.draw(cell, Fill::radial(g, kCellPx * 0.7f, hex(0xFFF1B0), Palette::gold));
        p.draw(art::star({g.x, g.y + 6}, 20, 9), Palette::goldDeep);
        p.draw(art::star({g.x, g.y + 5}, 17, 7.5f), hex(0xFFF8E0));
        drawNumber(p, kSquares, {g.x, g.y - 21}, 19, art::darken(Palette::goldDeep, 0.45f));
    }
    const auto& jumps = boardJumps(b);
    int n = 0;
    // All ladders come before the first snake, so where the two cross the snake lies on top,
    // whatever their order in the table.
    for (const Jump& j : jumps)
        if (j.kind == JumpKind::Ladder) drawLadder(p, squareCentre(j.from), squareCentre(j.to), th.rail);
    for (const Jump& j : jumps)
        if (j.kind == JumpKind::Snake) {
            // n counts snakes only, not ladders. The colours go round in fours, so the fifth
            // snake, n = 4, has the first colour again, and neighbours in the table bend to
            // opposite sides.
            drawSnake(p, squareCentre(j.from), squareCentre(j.to), th.snakes[n % 4], n);
            ++n;
        }
    return img;
}

// ---------------------------------------------------------------- characters

constexpr int kPiecePx = 160;
// A picture of 160 pixels comes out 0.42 world units wide, the same as one cell of the board.
constexpr float kPiecePpu = kPiecePx / 0.42f;

// One character's name and its two main colours. Some characters have no use for `muzzle` and
// leave it aside.
struct Face {
    const char* name;
    Color fur, muzzle;
};

// The position in this table is the character's number: entry 4 gives the frog its colours and its
// name. Entries and the cases of character() have to be moved together.
const Face kFaces[kCharacterCount] = {
    {"Kitty", hex(0xF7A04B), hex(0xFFE3C2)},   {"Bruno", hex(0xB07A4F), hex(0xF2D7B6)},
    {"Teddy", hex(0x9C6B45), hex(0xE8C9A0)},   {"Bamboo", hex(0xFAFAFA), hex(0xFFFFFF)},
    {"Ribbit", hex(0x6CCB5F), hex(0xC9F2B8)},  {"Rusty", hex(0xEE6A2E), hex(0xFFF4E8)},
    {"Clover", hex(0xF4F1F5), hex(0xFFE1EA)},  {"Pip", hex(0x2F3448), hex(0xFFFFFF)},
    {"Hoot", hex(0x9B7653), hex(0xF0DEC4)},    {"Leo", hex(0xF2B33D), hex(0xFFE9B8)},
    {"Sparkle", hex(0xFFFFFF), hex(0xFFF3FA)}, {"Bolt", hex(0xA9B7C9), hex(0xDDE7F2)},
};

// `c` is the point midway between the eyes and `gap` the distance from there to each, so a gap of
// 19 puts the pupils 38 pixels apart. The glints are not mirrored: both eyes have the large one at
// the upper left, as under a single light.
void eyes(Painter& p, Vec2 c, float gap, float r) {
    for (float s : {-1.f, 1.f}) {
        Vec2 e{c.x + s * gap, c.y};
        p.draw(art::circle(e, r), kInk);
        p.draw(art::circle({e.x - r * 0.3f, e.y - r * 0.35f}, r * 0.38f), Palette::white);
        p.draw(art::circle({e.x + r * 0.3f, e.y + r * 0.3f}, r * 0.16f), withAlpha(Palette::white, 0.8f));
    }
}

void cheeks(Painter& p, Vec2 c, float gap, float r) {
    for (float s : {-1.f, 1.f})
        p.draw(art::ellipse({c.x + s * gap, c.y}, r, r * 0.65f), withAlpha(hex(0xFF7F9A), 0.45f));
}

// An arc of about a quarter turn around a point above c. With w = 8 its radius is 6 and its centre
// lies 4.4 pixels above c, so one number scales the whole mouth.
void smile(Painter& p, Vec2 c, float w, float t = 3.2f) {
    p.draw(art::arc({c.x, c.y - w * 0.55f}, w * 0.75f, t, 2.35f, 3.93f), kInk);
}

// Paints any solid part in the common style, ears, horn and mane included. The outline is the
// shape grown by 2.5 pixels and drawn first, so the part takes up slightly more room than its own
// shape. The gradient starts from a fixed point of the picture, (62, 58), not of the part, so all
// parts seem lit from one place.
void head(Painter& p, const Shape& s, Color c) {
    p.shadow(s, {0, 4}, 6, kSoftShadow);
    p.draw(art::inflate(s, 2.5f), art::darken(c, 0.35f));
    p.draw(s, Fill::radial({62, 58}, 90, art::lighten(c, 0.3f), art::darken(c, 0.06f)));
    p.highlight(s, 8, withAlpha(Palette::white, 0.35f), {-0.4f, -1});
}

// Paints character n in layers from back to front. n must be a valid index of kFaces, as it is
// used before the switch.
Image character(int n) {
    Image img(kPiecePx, kPiecePx);
    Painter p(img);
    const Face& f = kFaces[n];
    // Six pixels below the middle of the picture, which leaves room for what stands up from the
    // head: the tip of the unicorn's horn is 78 above this point, at y = 8.
    const Vec2 c{80, 86};
    const Color dark = art::darken(f.fur, 0.35f);
    // The round head that several animals share. The fox widens it, while the frog, penguin, owl,
    // lion and robot use an outline of their own.
    Shape face = art::circle(c, 46);
    switch (n) {
        case 0: {  // cat: pointed ears, whiskers
            // s is -1 for the left side and 1 for the right, so one set of numbers draws both
            // halves. The ears go before the face, which covers their lower edge.
            for (float s : {-1.f, 1.f}) {
                Shape ear = art::inflate(
                    art::triangle({c.x + s * 44, c.y - 18}, {c.x + s * 38, c.y - 66}, {c.x + s * 8, c.y - 40}), 3);
                head(p, ear, f.fur);
                p.draw(art::triangle({c.x + s * 36, c.y - 28}, {c.x + s * 34, c.y - 54}, {c.x + s * 16, c.y - 38}),
                       hex(0xFFB3C1));
            }
            head(p, face, f.fur);
            for (float s : {-1.f, 1.f}) p.draw(art::ellipse({c.x + s * 20, c.y - 34}, 7, 12), withAlpha(dark, 0.45f));
            p.draw(art::ellipse({c.x, c.y + 16}, 24, 16), f.muzzle);
            eyes(p, {c.x, c.y - 4}, 19, 8);
            p.draw(art::triangle({c.x - 6, c.y + 8}, {c.x + 6, c.y + 8}, {c.x, c.y + 15}), hex(0xE86A86));
            smile(p, {c.x, c.y + 20}, 9, 2.6f);
            for (float s : {-1.f, 1.f})
                for (float dy : {-3.f, 5.f})
                    p.draw(art::capsule({c.x + s * 28, c.y + 12 + dy}, {c.x + s * 52, c.y + 8 + dy * 2}, 1.8f),
                           withAlpha(kInk, 0.6f));
            break;
        }
        case 1: {  // dog: floppy ears, big nose
            // Here the face goes first, since floppy ears hang over it instead of standing behind
            // it. The sign of s tilts them in opposite directions.
            head(p, face, f.fur);
            for (float s : {-1.f, 1.f})
                head(p, art::rotate(art::ellipse({c.x + s * 44, c.y - 6}, 14, 30), {c.x + s * 44, c.y - 6}, s * 0.35f),
                     dark);
            p.draw(art::ellipse({c.x + 18, c.y - 12}, 14, 12), withAlpha(Palette::white, 0.5f));
            p.draw(art::ellipse({c.x, c.y + 16}, 26, 19), f.muzzle);
            eyes(p, {c.x, c.y - 8}, 18, 7.5f);
            p.draw(art::ellipse({c.x, c.y + 8}, 10, 7), kInk);
            p.draw(art::ellipse({c.x - 3, c.y + 6}, 3.5f, 2), withAlpha(Palette::white, 0.7f));
            smile(p, {c.x, c.y + 22}, 9);
            p.draw(art::ellipse({c.x, c.y + 30}, 6, 6), hex(0xF06A7E));
            break;
        }
        case 2: {  // bear: round ears
            for (float s : {-1.f, 1.f}) {
                head(p, art::circle({c.x + s * 36, c.y - 36}, 16), f.fur);
                p.draw(art::circle({c.x + s * 36, c.y - 36}, 8), f.muzzle);
            }
            head(p, face, f.fur);
            p.draw(art::ellipse({c.x, c.y + 16}, 22, 17), f.muzzle);
            eyes(p, {c.x, c.y - 8}, 18, 7);
            p.draw(art::ellipse({c.x, c.y + 8}, 9, 6.5f), kInk);
            smile(p, {c.x, c.y + 20}, 8);
            cheeks(p, {c.x, c.y + 8}, 32, 7);
            break;
        }
        case 3: {  // panda
            for (float s : {-1.f, 1.f}) head(p, art::circle({c.x + s * 36, c.y - 36}, 15), kInk);
            head(p, face, f.fur);
            // The patches are nearly the colour of the pupils, so the eyes drawn over them show
            // mostly by their white glints.
            for (float s : {-1.f, 1.f})
                p.draw(art::rotate(art::ellipse({c.x + s * 18, c.y - 4}, 12, 16), {c.x + s * 18, c.y - 4}, s * -0.5f),
                       hex(0x30303C));
            eyes(p, {c.x, c.y - 5}, 18, 5.5f);
            p.draw(art::ellipse({c.x, c.y + 12}, 8, 5.5f), kInk);
            smile(p, {c.x, c.y + 22}, 8);
            cheeks(p, {c.x, c.y + 12}, 32, 7);
            break;
        }
        case 4: {  // frog: eyes on bumps, wide grin
            // Wider than tall and set 8 pixels lower than the common face. The bumps are drawn
            // before it and partly covered by it; the whites of the eyes come after, because they
            // reach down onto the body.
            Shape body = art::ellipse({c.x, c.y + 8}, 52, 40);
            for (float s : {-1.f, 1.f}) head(p, art::circle({c.x + s * 26, c.y - 30}, 19), f.fur);
            head(p, body, f.fur);
            for (float s : {-1.f, 1.f}) {
                p.draw(art::circle({c.x + s * 26, c.y - 30}, 13), Palette::white);
                p.draw(art::circle({c.x + s * 26, c.y - 28}, 7.5f), kInk);
                p.draw(art::circle({c.x + s * 24, c.y - 31}, 2.8f), Palette::white);
            }
            p.draw(art::arc({c.x, c.y - 6}, 30, 4, 2.1f, 4.18f), art::darken(f.fur, 0.5f));
            cheeks(p, {c.x, c.y + 14}, 34, 8);
            p.draw(art::ellipse({c.x, c.y + 30}, 26, 10), withAlpha(f.muzzle, 0.6f));
            break;
        }
        case 5: {  // fox: tall ears, white cheeks
            for (float s : {-1.f, 1.f}) {
                head(p,
                     art::inflate(
                         art::triangle({c.x + s * 48, c.y - 8}, {c.x + s * 40, c.y - 74}, {c.x + s * 6, c.y - 36}), 3),
                     f.fur);
                p.draw(art::triangle({c.x + s * 38, c.y - 24}, {c.x + s * 36, c.y - 60}, {c.x + s * 16, c.y - 36}),
                       kInk);
            }
            // The round face and a broad ellipse low down are joined before painting, so the wide
            // cheeks share one outline with the head and no line runs between them.
            Shape mask = art::unite(face, art::ellipse({c.x, c.y + 22}, 34, 26));
            head(p, mask, f.fur);
            for (float s : {-1.f, 1.f}) p.draw(art::ellipse({c.x + s * 22, c.y + 22}, 22, 18), f.muzzle);
            p.draw(art::ellipse({c.x, c.y + 28}, 16, 14), f.muzzle);
            eyes(p, {c.x, c.y - 4}, 18, 7);
            p.draw(art::ellipse({c.x, c.y + 14}, 8, 5.5f), kInk);
            smile(p, {c.x, c.y + 26}, 7, 2.6f);
            break;
        }
        case 6: {  // bunny: long ears
            for (float s : {-1.f, 1.f}) {
                // The ear turns around a point near its foot, 28 pixels below its middle, so the
                // pair fans out from the head. The pink inside uses the same pivot and angle; with
                // others it would slip out of the ear.
                Shape ear =
                    art::rotate(art::ellipse({c.x + s * 20, c.y - 58}, 13, 34), {c.x + s * 20, c.y - 30}, s * 0.18f);
                head(p, ear, f.fur);
                p.draw(art::rotate(art::ellipse({c.x + s * 20, c.y - 58}, 6, 24), {c.x + s * 20, c.y - 30}, s * 0.18f),
                       hex(0xFFB8CB));
            }
            head(p, face, f.fur);
            eyes(p, {c.x, c.y - 2}, 18, 7);
            p.draw(art::triangle({c.x - 6, c.y + 10}, {c.x + 6, c.y + 10}, {c.x, c.y + 16}), hex(0xF07A98));
            smile(p, {c.x, c.y + 22}, 8, 2.6f);
            p.draw(art::roundRect(c.x - 6, c.y + 24, 12, 10, 3), Palette::white);
            p.draw(art::capsule({c.x, c.y + 25}, {c.x, c.y + 33}, 1.2f), withAlpha(kInk, 0.4f));
            cheeks(p, {c.x, c.y + 12}, 30, 8);
            break;
        }
        case 7: {  // penguin
            head(p, art::ellipse({c.x, c.y}, 48, 50), f.fur);
            // Two overlapping circles, and the ellipse after them, make up the white face in one
            // colour, so their borders do not show.
            p.draw(art::unite(art::circle({c.x - 17, c.y + 2}, 24), art::circle({c.x + 17, c.y + 2}, 24)), f.muzzle);
            p.draw(art::ellipse({c.x, c.y + 20}, 26, 20), f.muzzle);
            eyes(p, {c.x, c.y - 2}, 16, 6.5f);
            p.draw(art::inflate(art::triangle({c.x - 10, c.y + 12}, {c.x + 10, c.y + 12}, {c.x, c.y + 24}), 2),
                   hex(0xF7A531));
            cheeks(p, {c.x, c.y + 14}, 28, 7);
            break;
        }
        case 8: {  // owl: tufts, big ringed eyes, beak
            for (float s : {-1.f, 1.f})
                head(
                    p,
                    art::inflate(
                        art::triangle({c.x + s * 40, c.y - 22}, {c.x + s * 46, c.y - 62}, {c.x + s * 14, c.y - 40}), 2),
                    dark);
            head(p, art::ellipse(c, 50, 46), f.fur);
            for (float s : {-1.f, 1.f}) {
                // The eyes are built here from rings instead of with eyes(): a pale disc of 19, a
                // yellow one of 12 and a pupil of 7.5, all around the same point.
                Vec2 e{c.x + s * 21, c.y - 4};
                p.draw(art::circle(e, 19), f.muzzle);
                p.draw(art::circle(e, 12), hex(0xF6C327));
                p.draw(art::circle(e, 7.5f), kInk);
                p.draw(art::circle({e.x - 2.5f, e.y - 3}, 2.8f), Palette::white);
            }
            p.draw(art::inflate(art::triangle({c.x - 7, c.y + 10}, {c.x + 7, c.y + 10}, {c.x, c.y + 24}), 1.5f),
                   hex(0xE08A12));
            for (int i = 0; i < 3; ++i)
                p.draw(art::arc({c.x - 12 + i * 12.f, c.y + 36}, 6, 2, 1.9f, 4.4f), withAlpha(dark, 0.6f));
            break;
        }
        case 9: {  // lion: mane of petals
            for (int i = 0; i < 14; ++i) {
                // Spreads 14 petals evenly, about 25.7 degrees apart, from the top around a circle
                // of radius 50. The count is even, so the two colours still alternate where the
                // last petal meets the first.
                float a = i * 2 * kPi / 14;
                Vec2 m{c.x + std::sin(a) * 50, c.y - std::cos(a) * 50};
                head(p, art::circle(m, 17), i % 2 ? hex(0xC8672A) : hex(0xDE7D32));
            }
            for (float s : {-1.f, 1.f}) head(p, art::circle({c.x + s * 32, c.y - 34}, 11), f.fur);
            // Smaller than the common face, 42 instead of 46, so that more of the mane shows
            // around it.
            head(p, art::circle(c, 42), f.fur);
            p.draw(art::ellipse({c.x, c.y + 16}, 22, 16), f.muzzle);
            eyes(p, {c.x, c.y - 6}, 17, 7);
            p.draw(art::inflate(art::triangle({c.x - 8, c.y + 6}, {c.x + 8, c.y + 6}, {c.x, c.y + 14}), 2),
                   hex(0x7A3E22));
            smile(p, {c.x, c.y + 22}, 8, 2.6f);
            cheeks(p, {c.x, c.y + 10}, 28, 6);
            break;
        }
        case 10: {  // unicorn: horn and a pastel mane
            head(p, face, f.fur);
            Shape horn = art::triangle({c.x - 9, c.y - 40}, {c.x + 9, c.y - 40}, {c.x + 2, c.y - 78});
            head(p, horn, hex(0xFFD54F));
            // Three stripes that rise 10 pixels at a time and narrow with the horn: 13, then 9,
            // then 5 pixels from end to end.
            for (int i = 0; i < 3; ++i)
                p.draw(
                    art::capsule({c.x - 6 + i * 2.f, c.y - 46 - i * 10.f}, {c.x + 7 - i * 2.f, c.y - 50 - i * 10.f}, 2),
                    withAlpha(hex(0xE08A12), 0.6f));
            const Color mane[3] = {hex(0xFF8FC8), hex(0xB58CF2), hex(0x7FD3F7)};
            // The locks are drawn over the right side of the face, each 20 pixels lower and 2
            // smaller in radius than the one before. The features after them are moved 4 pixels to
            // the left to balance that.
            for (int i = 0; i < 3; ++i)
                head(p, art::circle({c.x + 30 + i * 6.f, c.y - 28 + i * 20.f}, 16 - i * 2.f), mane[i]);
            head(p, art::circle({c.x - 18, c.y - 40}, 14), mane[0]);
            eyes(p, {c.x - 4, c.y - 2}, 17, 7);
            cheeks(p, {c.x - 4, c.y + 12}, 28, 8);
            smile(p, {c.x - 4, c.y + 22}, 8, 2.6f);
            break;
        }
        default: {  // robot: square head, antenna, screen eyes
            p.draw(art::capsule({c.x, c.y - 50}, {c.x, c.y - 66}, 3.5f), hex(0x6C7A8C));
            head(p, art::circle({c.x, c.y - 68}, 8), hex(0xE5484D));
            // The side plates come before the box. They begin 41 pixels from the centre and the
            // box ends at 44, so it covers their inner edge and they look attached.
            for (float s : {-1.f, 1.f}) head(p, art::roundRect(c.x + s * 48 - 7, c.y - 14, 14, 28, 5), hex(0x6C7A8C));
            Shape box = art::roundRect(c.x - 44, c.y - 46, 88, 86, 18);
            head(p, box, f.fur);
            p.draw(art::roundRect(c.x - 33, c.y - 30, 66, 40, 10), hex(0x24324A));
            for (float s : {-1.f, 1.f}) {
                p.draw(art::circle({c.x + s * 15, c.y - 10}, 8), hex(0x5BE0F0));
                p.draw(art::circle({c.x + s * 15 - 2, c.y - 12}, 3), Palette::white);
            }
            for (int i = 0; i < 4; ++i) p.draw(art::roundRect(c.x - 20 + i * 10.f, c.y + 20, 7, 9, 2), hex(0x6C7A8C));
            cheeks(p, {c.x, c.y + 14}, 34, 6);
            break;
        }
    }
    return img;
}

// ---------------------------------------------------------------- backgrounds

const Color kBacks[kBackgroundCount] = {hex(0xE2463F), hex(0x2F7FD8), hex(0x3DAE4F), hex(0xF6C327),
                                        hex(0x9B59D0), hex(0x17A8A0), hex(0xF06EAA), hex(0xF59331)};

// Paints the disc that goes behind a character: a white rim, a coloured inside and a faint pattern
// chosen by n. The cases build only a shape, and it is drawn once after the switch.
Image background(int n) {
    Image img(kPiecePx, kPiecePx);
    Painter p(img);
    // A touch above the middle and small enough that the shadow below fades out inside the
    // picture instead of ending in a straight edge at its foot.
    const Vec2 c{80, 77};
    const Color col = kBacks[n];
    Shape disc = art::circle(c, 71);
    p.shadow(disc, {0, 4}, 5, kSoftShadow);
    p.draw(disc, Palette::white);
    // Eight pixels smaller in radius than the disc, which leaves the white rim.
    Shape inside = art::circle(c, 63);
    p.draw(inside, Fill::radial({64, 58}, 86, art::lighten(col, 0.3f), art::darken(col, 0.12f)));
    Color light = withAlpha(Palette::white, 0.22f);
    Shape pattern;
    switch (n) {
        case 0:  // dots
            // A circle without size gives unite() something to start from. It lies in the corner,
            // outside the disc, and is cut away with the rest at the end.
            pattern = art::circle({0, 0}, 0);
            // Odd rows are moved by 13, half the spacing of 26, so the dots sit in the gaps of the
            // row above.
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x)
                    pattern = art::unite(pattern, art::circle({20.f + x * 26 + (y % 2) * 13, 16.f + y * 26}, 6));
            break;
        case 1:  // stripes
            pattern = art::circle({0, 0}, 0);
            // Seven slanting strokes, 30 pixels apart. They run well past the disc, so their round
            // ends are cut off and do not show.
            for (int i = -3; i < 4; ++i)
                pattern = art::unite(pattern,
                                     art::capsule({c.x - 90 + i * 30.f, c.y + 90}, {c.x + 90 + i * 30.f, c.y - 90}, 9));
            break;
        case 2:  // rings
            pattern = art::unite(art::ring(c, 50, 8), art::ring(c, 26, 8));
            break;
        case 3:  // a big star
            pattern = art::star(c, 58, 26);
            break;
        case 4:  // sun rays
            pattern = art::circle({0, 0}, 0);
            // Steps of two: each turn fills one slice of 30 degrees and skips the next, which
            // gives six rays with six gaps.
            for (int i = 0; i < 12; i += 2)
                pattern = art::unite(
                    pattern,
                    art::triangle(c, {c.x + std::sin(i * kPi / 6) * 100, c.y - std::cos(i * kPi / 6) * 100},
                                  {c.x + std::sin((i + 1) * kPi / 6) * 100, c.y - std::cos((i + 1) * kPi / 6) * 100}));
            break;
        case 5:  // checks
            pattern = art::circle({0, 0}, 0);
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x)
                    if ((x + y) % 2 == 0)
                        pattern = art::unite(pattern, art::roundRect(6.f + x * 25, 6.f + y * 25, 25, 25, 3));
            break;
        case 6:  // flower petals
            pattern = art::circle(c, 12);
            for (int i = 0; i < 8; ++i) {
                // The same angle places the petal on its circle and turns it, so its long side
                // follows the direction away from the middle.
                float a = i * kPi / 4;
                Vec2 m{c.x + std::sin(a) * 36, c.y - std::cos(a) * 36};
                pattern = art::unite(pattern, art::rotate(art::ellipse(m, 11, 20), m, a));
            }
            break;
        default:  // zigzag
            pattern = art::circle({0, 0}, 0);
            for (int r = 0; r < 4; ++r) {
                // Nine points, 20 pixels apart, cover the full width from 0 to 160. Their height
                // swings 9 pixels either way, so the first line goes 39, 21, 39 and so on.
                std::vector<Vec2> z;
                for (int i = 0; i < 9; ++i) z.push_back({float(i * 20), 30.f + r * 34 + (i % 2 ? -9 : 9)});
                pattern = art::unite(pattern, art::polyline(z, 7));
            }
            break;
    }
    // The pattern is cut to the inside of the disc, which keeps the rim plain. As it was joined
    // into one shape first, the see-through white is laid on once, and overlapping pieces do not
    // turn brighter.
    p.draw(art::intersect(pattern, inside), light);
    p.highlight(inside, 10, withAlpha(Palette::white, 0.35f), {-0.4f, -1});
    p.stroke(disc, 3, withAlpha(art::darken(col, 0.3f), 0.6f));
    return img;
}

// ---------------------------------------------------------------- scenery and match pieces

constexpr float kScreenPpu = eng::reference::kPixelsPerUnit;  // the backdrop fills the view

Image backdrop() {
    // These numbers have to agree with the reference size under which loadArt() registers the
    // picture.
    Image img(540, 864);
    Painter p(img);
    p.fill(Fill::vertical(0, hex(0x7FD6C8), 864, hex(0x2E7D4F)));
    // Scatters 18 pale spots by multiplying and taking remainders, so the picture is the same each
    // time it is painted. Spot 4, for example, lands at x = 548 % 540 = 8 and y = 1004 % 600 + 40
    // = 444, with a radius of 10 + 28 % 26 = 12.
    for (int i = 0; i < 18; ++i) {
        float x = float((i * 137) % 540), y = float((i * 251) % 600) + 40, r = 10.f + (i * 7) % 26;
        p.draw(art::circle({x, y}, r), withAlpha(Palette::white, 0.05f + (i % 3) * 0.02f));
    }
    // The centres of the hills lie below the lower edge at 864, so just their tops are seen: this
    // one rises to y = 730, the last and nearest to 790.
    p.draw(art::ellipse({90, 900}, 260, 170), hex(0x3F9A5A));
    p.draw(art::ellipse({470, 920}, 280, 180), hex(0x358C50));
    p.draw(art::ellipse({270, 960}, 360, 170), hex(0x2A7444));
    // Leaves hanging from the top corners.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) {
            // Five leaves on each side step 22 pixels inwards and 30 down. The right side mirrors
            // the left in place and in tilt.
            float x = side ? 540.f - i * 22 : i * 22.f, y = 10.f + i * 30;
            Vec2 at{x, y};
            Shape leaf = art::rotate(art::ellipse(at, 30, 12), at, (side ? -1 : 1) * (0.5f + i * 0.25f));
            p.draw(leaf, withAlpha(i % 2 ? hex(0x2F8F4E) : hex(0x3FAE5E), 0.75f));
        }
    return img;
}

Image cloud() {
    Image img(240, 120);
    Painter p(img);
    // Joined into one shape before anything is drawn, so the shadow and the gradient treat the
    // cloud as a whole and no seams show between the puffs.
    Shape s = art::unite(art::unite(art::circle({70, 72}, 34), art::circle({120, 52}, 44)),
                         art::unite(art::circle({172, 74}, 32), art::roundRect(40, 70, 160, 36, 18)));
    p.shadow(s, {0, 6}, 8, withAlpha(hex(0x2F6F8F), 0.25f));
    p.draw(s, Fill::vertical(10, Palette::white, 110, hex(0xE4F4FA)));
    return img;
}

Image bush() {
    Image img(300, 160);
    Painter p(img);
    const Color greens[3] = {hex(0x2E8B47), hex(0x3FAE5E), hex(0x58C46E)};
    // Three rows from back to front. Each is lighter, 22 pixels higher and 12 further right, with
    // circles shrinking from 44 to 36 to 28, so the darker rows stay visible below.
    for (int layer = 0; layer < 3; ++layer)
        for (int i = 0; i < 5; ++i) {
            Vec2 c{30.f + i * 60 + layer * 12, 120.f - layer * 22 + (i % 2) * 10};
            p.draw(art::circle(c, 44.f - layer * 8), greens[layer]);
        }
    const Color petals[3] = {hex(0xFF8FA3), hex(0xFFD54F), Palette::white};
    // Six flowers 44 pixels apart, at three heights in turn: 70, 88 and 106. The petals stand
    // around the centre dot, which is drawn last to cover the place where they meet.
    for (int i = 0; i < 6; ++i) {
        Vec2 c{40.f + i * 44, 70.f + (i % 3) * 18};
        for (int k = 0; k < 5; ++k) {
            float a = k * 2 * kPi / 5;
            p.draw(art::circle({c.x + std::sin(a) * 6, c.y - std::cos(a) * 6}, 5), petals[i % 3]);
        }
        p.draw(art::circle(c, 3.5f), hex(0xF59331));
    }
    return img;
}

Image titlePlaque() {
    Image img(560, 130);
    Painter p(img);
    Shape board = art::roundRect(10, 10, 540, 104, 30);
    p.shadow(board, {0, 6}, 8, kSoftShadow);
    p.draw(board, Fill::vertical(10, hex(0xD89A55), 114, hex(0x9C6130)));
    // The grain lines are not quite parallel: the first falls from 34 to 30 across the board, the
    // last just from 94 to 93.
    for (int i = 0; i < 4; ++i)
        p.draw(art::capsule({40.f, 34.f + i * 20}, {520.f, 30.f + i * 21}, 1.5f), withAlpha(hex(0x7A4A22), 0.35f));
    p.stroke(board, 5, hex(0x6E4020));
    p.highlight(board, 8, withAlpha(Palette::white, 0.35f));
    for (float x : {34.f, 526.f}) p.draw(art::circle({x, 62}, 7), hex(0x5A3418));
    return img;
}

// A glow that is clear in the middle and strengthens outwards, with a sharp ring on top. Radii are
// shares of the size, but the thickness is in pixels: at size 200 the glow ends at 92 and the ring
// has radius 84.
Image ring(int size, Color c, float thickness) {
    Image img(size, size);
    Painter p(img);
    Vec2 m{size / 2.f, size / 2.f};
    p.draw(art::circle(m, size * 0.46f), Fill::radial(m, size * 0.5f, withAlpha(c, 0), withAlpha(c, 0.45f)));
    p.draw(art::ring(m, size * 0.42f, thickness), c);
    return img;
}

Image pill(int w, int h, Color c) {
    Image img(w, h);
    Painter p(img);
    // The inset of 4 pixels leaves room for the outline, which would otherwise be cut off at the
    // picture's edge.
    Shape s = art::roundRect(4, 4, w - 8, h - 8, h / 2.f);
    p.draw(s, c);
    p.stroke(s, 3, withAlpha(Palette::white, 0.35f));
    return img;
}

// The disc a piece's seat number sits on: dark, rimmed white, legible on any board square.
Image seatBadge() {
    Image img(64, 64);
    Painter p(img);
    Shape s = art::circle({32, 32}, 28);
    p.draw(s, hex(0x14281E));
    p.stroke(s, 5, Palette::white);
    return img;
}

Image plinth(Color c) {
    Image img(80, 52);
    Painter p(img);
    Shape s = art::roundRect(4, 4, 72, 44, 10);
    p.shadow(s, {0, 3}, 4, kSoftShadow);
    p.draw(s, Fill::vertical(4, art::lighten(c, 0.35f), 48, art::darken(c, 0.15f)));
    p.highlight(s, 6, withAlpha(Palette::white, 0.5f));
    return img;
}

// Painted the first time a screen draws it; `w` x `h` is what `draw` paints.
void add(const std::string& name, int w, int h, std::function<Image()> draw, float ppu) {
    eng::Sprites::define(name, w, h, std::move(draw), ppu);
}

}  // namespace

// A saved match keeps the names of its pictures, and wrongIn() looks them up again. Changing the
// names here therefore makes matches saved under the old ones count as wrong.
std::string characterSprite(int n) { return "snakes/char" + std::to_string(n); }
std::string backgroundSprite(int n) { return "snakes/back" + std::to_string(n); }
std::string boardSprite(int board) { return "snakes/board" + std::to_string(board); }
// Gives an empty text for a number out of range; the name functions above build their text from
// any number without checking it.
const char* characterName(int n) { return n >= 0 && n < kCharacterCount ? kFaces[n].name : ""; }

// Has to run before a saved match is checked, since wrongIn() refuses a match whose pictures
// cannot be found by name. Each size given here must equal that of the image its function makes.
void loadArt() {
    // The painting function takes its own copy of n. It runs after this loop has ended, when a
    // reference to n would no longer be valid.
    for (int n = 0; n < kCharacterCount; ++n)
        add(
            characterSprite(n), kPiecePx, kPiecePx, [=] { return character(n); }, kPiecePpu);
    for (int n = 0; n < kBackgroundCount; ++n)
        add(
            backgroundSprite(n), kPiecePx, kPiecePx, [=] { return background(n); }, kPiecePpu);
    // Seven pictures, 0 to 6, with f as both the number in the name and the face that is drawn.
    for (int f = 0; f <= 6; ++f)
        add(
            "snakes/die" + std::to_string(f), 112, 112, [=] { return art::dice(f, 112); }, 200);
    // The last number is pixels per world unit, so size divided by wanted width fixes the width on
    // screen: 56 / 0.3 makes this star 0.3 units wide. Where a plain number is given, the width
    // follows from it, as for the big star: 84 / 200 = 0.42.
    add(
        "snakes/star", 56, 56, [=] { return art::star(56); }, 56 / 0.3f);
    add(
        "snakes/star_big", 84, 84, [=] { return art::star(84); }, 200);
    // At 0.62 units the marker is wider than a cell of 0.42, so it reaches over the neighbouring
    // squares.
    add(
        "snakes/marker", 200, 200, [=] { return ring(200, Palette::gold, 9); }, 200 / 0.62f);
    add(
        "snakes/seat_badge", 64, 64, [=] { return seatBadge(); }, 64 / 0.28f);
    add(
        "snakes/pad", 120, 120, [=] { return ring(120, withAlpha(Palette::white, 0.7f), 5); }, 240);
    add(
        "snakes/counter", 220, 84, [=] { return pill(220, 84, withAlpha(hex(0x14281E), 0.55f)); }, 210);
    add(
        "snakes/turn_card", 220, 220, [=] { return pill(220, 220, withAlpha(hex(0x14281E), 0.45f)); }, 180);
    add(
        "snakes/title", 560, 130, [=] { return titlePlaque(); }, 180);
    add(
        "snakes/cloud", 240, 120, [=] { return cloud(); }, 160);
    add(
        "snakes/bush", 300, 160, [=] { return bush(); }, 125);
    add(
        "snakes/backdrop", eng::reference::kWidth, eng::reference::kHeight, [=] { return backdrop(); }, kScreenPpu);
    add(
        "snakes/btn_pause", 256, 256, [=] { return art::iconButton(art::Icon::Pause, 256, Palette::accent); },
        art::kPixelsPerUnit);
    add(
        "snakes/btn_rate", 256, 256, [=] { return art::iconButton(art::Icon::Rate, 256, Palette::orange); },
        art::kPixelsPerUnit);
    add(
        "snakes/btn_share", 256, 256, [=] { return art::iconButton(art::Icon::Share, 256, Palette::play); },
        art::kPixelsPerUnit);
    add(
        "snakes/plinth1", 80, 52, [=] { return plinth(Palette::gold); }, 100);
    add(
        "snakes/plinth2", 80, 52, [=] { return plinth(hex(0xC9D1DC)); }, 100);
    add(
        "snakes/plinth3", 80, 52, [=] { return plinth(hex(0xD98C4A)); }, 100);
    add(
        "snakes/plinth4", 80, 52, [=] { return plinth(hex(0x7FB6E8)); }, 100);
    add(
        "snakes/panel", 460, 430, [=] { return art::panel(460, 430); }, 100);
    // A few plain white pixels stretched over a large area: at 0.8 pixels per unit, 5 by 8 pixels
    // cover 6.25 by 10 units.
    add(
        "snakes/shade", 5, 8, [=] { return Image(5, 8, 0xFFFFFFFF); }, 0.8f);
    for (int b = 0; b < kBoardCount; ++b)
        add(
            boardSprite(b), kBoardPx, kBoardPx, [b] { return board(b); }, kBoardPpu);
}

}  // namespace snakes
