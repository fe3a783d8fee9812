// SPDX-License-Identifier: MIT
// The front end's pictures: loader and menu backgrounds, the title ribbon, the two game cards,
// the how-to-play pages. Drawn with the shared painter and palette so they match the games.
#include "FrontendArt.h"
#include <cmath>
#include <functional>
#include <vector>
#include "platform/art/Paint.h"
#include "platform/art/Shapes.h"
#include "platform/art/UiSprites.h"
#include "platform/render/Reference.h"
#include "platform/render/Sprite.h"

namespace frontend {

namespace {

using namespace art;
using eng::Vec2;
// The backgrounds fill the reference screen.
constexpr int kScreenW = eng::reference::kWidth, kScreenH = eng::reference::kHeight;

constexpr float kPi = 3.14159265f;
Vec2 plus(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
const Color kSnakeTop = hex(0x7BD66B), kSnakeBottom = hex(0x1F7A45);
const Color kCardLudoTop = hex(0x4FA3F7), kCardLudoBottom = hex(0x1E5FC0);
const Color kCardSnakeTop = hex(0x6DD46A), kCardSnakeBottom = hex(0x23944A);

// Faint dice scattered over a background, tilted, for texture.
void scatterDice(Painter& p, uint32_t seed, int count, float alpha) {
    // The fixed seed gives the same scatter on each run. Unsigned overflow wraps by definition,
    // which the generator relies on.
    uint32_t s = seed;
    auto rnd = [&s] {
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result runs from
        // 0 up to but not including 1.
        return float(s >> 8) / float(1 << 24);
    };
    for (int k = 0; k < count; ++k) {
        // Each die takes four numbers in the order x, y, size, angle; reordering these or adding a
        // call moves every die after it. Sizes run from 40 to just under 90.
        float x = rnd() * p.width(), y = rnd() * p.height(), size = 40 + rnd() * 50, a = rnd() * kPi;
        Shape die = rotate(roundRect(x - size / 2, y - size / 2, size, size, size * 0.2f), {x, y}, a);
        p.draw(die, withAlpha(Palette::white, alpha));
        for (int pip = 0; pip < 3; ++pip) {
            float t = (pip - 1) * size * 0.25f;
            // The pips lie on the die's diagonal at (t, t), turned by the same angle as the die.
            // With size 40 and no turn they sit at −10, 0 and +10 from the centre on both axes.
            Vec2 c{x + t * std::cos(a) - t * std::sin(a), y + t * std::sin(a) + t * std::cos(a)};
            p.draw(circle(c, size * 0.08f), withAlpha(Palette::white, alpha * 0.9f));
        }
    }
}

Image loaderBackground() {
    Image img = vignette(kScreenW, kScreenH, hex(0x3E7BE0), hex(0x1B2F7A));
    Painter p(img);
    scatterDice(p, 7, 18, 0.07f);
    // The gradient ends fully transparent at the circle's own radius of 230, so the glow has no
    // visible rim.
    p.draw(circle({270, 330}, 230),
           Fill::radial({270, 330}, 230, withAlpha(Palette::white, 0.16f), withAlpha(Palette::white, 0)));
    return img;
}

Image homeBackground() {
    Image img = menuBackground(kScreenW, kScreenH);
    Painter p(img);
    scatterDice(p, 3, 14, 0.06f);
    // Tokens peeking in from the corners.
    const Vec2 corners[4] = {{18, 470}, {522, 430}, {30, 810}, {510, 800}};
    for (int i = 0; i < 4; ++i) {
        p.shadow(circle(corners[i], 46), {0, 6}, 8);
        // Subtracting half of the token's 100 pixels centres it on the listed point. The one at x
        // = 18 starts at −32, so about a third of it lies beyond the left edge.
        p.blit(token(100, Palette::ludo(i)), int(corners[i].x) - 50, int(corners[i].y) - 50, 0.85f);
    }
    return img;
}

Image snakeBackground() {
    Image img = vignette(kScreenW, kScreenH, kSnakeTop, kSnakeBottom);
    Painter p(img);
    // A faint checkerboard, like the board the menu leads to.
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 9; ++c)
            if ((r + c) % 2 == 0)
                p.draw(roundRect(c * 60.f + 2, r * 62.f + 2, 56, 58, 8), withAlpha(Palette::white, 0.06f));
    // A long soft snake winding down the left and a ladder on the right.
    std::vector<Vec2> body;
    for (int k = 0; k <= 40; ++k) {
        // Two full sine waves over 41 points: the snake's centre line swings between x = 25 and
        // 115 while y goes from 120 to 760.
        float t = k / 40.f;
        body.push_back({70 + 45 * std::sin(t * 4 * kPi), 120 + t * 640});
    }
    p.draw(polyline(body, 30), withAlpha(hex(0xF6C327), 0.28f));
    p.draw(capsule({440, 140}, {440, 760}, 12), withAlpha(hex(0x8B5A2B), 0.3f));
    p.draw(capsule({500, 140}, {500, 760}, 12), withAlpha(hex(0x8B5A2B), 0.3f));
    // The ten rungs run from y = 170 to 728, which keeps them inside the rails' 140 to 760.
    for (int k = 0; k < 10; ++k)
        p.draw(capsule({440, 170 + k * 62.f}, {500, 170 + k * 62.f}, 9), withAlpha(hex(0x8B5A2B), 0.3f));
    return img;
}

// A gold ribbon with folded ends, for the titles.
Image ribbon() {
    Image img(480, 150);
    Painter p(img);
    auto tail = [&](bool left) {
        float x0 = left ? 8 : 392, x1 = left ? 88 : 472, notch = left ? 30 : 442;
        // The notch comes last on the left and in the middle on the right, so that both outlines
        // go round without crossing themselves.
        std::vector<Vec2> pts = left ? std::vector<Vec2>{{x0, 50}, {x1, 50}, {x1, 130}, {x0, 130}, {notch, 90}}
                                     : std::vector<Vec2>{{x0, 50}, {x1, 50}, {notch, 90}, {x1, 130}, {x0, 130}};
        p.draw(polygon(pts), Fill::vertical(50, Palette::goldDeep, 130, darken(Palette::goldDeep, 0.25f)));
    };
    // The tails go first because the band, from x = 48 to 432, must cover the inner 40 pixels of
    // each and drop its shadow on them.
    tail(true);
    tail(false);
    Shape band = roundRect(48, 22, 384, 94, 18);
    p.shadow(band, {0, 6}, 8);
    p.draw(band, Fill::vertical(22, lighten(Palette::gold, 0.2f), 116, Palette::goldDeep));
    p.stroke(band, 4, lighten(Palette::gold, 0.55f), 0.8f);
    p.highlight(band, 14, withAlpha(Palette::white, 0.35f));
    return img;
}

// A little Ludo board: four coloured yards round a centre of triangles.
void miniLudo(Painter& p, float x, float y, float s) {
    Shape board = roundRect(x, y, s, s, s * 0.08f);
    p.shadow(board, {0, 4}, 6);
    p.draw(board, Palette::cream);
    // A Ludo yard is 6 of the board's 15 cells, hence 0.4 of the side. At s = 220 a yard is 88
    // wide, and 44 remain between two yards for the centre.
    float y6 = s * 0.4f;
    const Vec2 yards[4] = {{x, y}, {x + s - y6, y}, {x + s - y6, y + s - y6}, {x, y + s - y6}};
    // The yards are listed clockwise from the top left, so the colour indices are swapped at the
    // end: 0 and 1 fall on the top row, 2 and 3 on the bottom.
    const int colours[4] = {0, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        Color c = Palette::ludo(colours[i]);
        p.draw(roundRect(yards[i].x + 3, yards[i].y + 3, y6 - 6, y6 - 6, 6),
               Fill::vertical(yards[i].y, lighten(c, 0.1f), yards[i].y + y6, darken(c, 0.1f)));
        p.draw(circle({yards[i].x + y6 / 2, yards[i].y + y6 / 2}, y6 * 0.3f), Palette::white);
        p.draw(circle({yards[i].x + y6 / 2, yards[i].y + y6 / 2}, y6 * 0.17f), c);
    }
    Vec2 m{x + s / 2, y + s / 2};
    float h = s * 0.1f;
    // The edges of the centre square in the order top, right, bottom, left. Each one forms a
    // triangle with the midpoint m.
    const Vec2 sq[4][2] = {{{m.x - h, m.y - h}, {m.x + h, m.y - h}},
                           {{m.x + h, m.y - h}, {m.x + h, m.y + h}},
                           {{m.x + h, m.y + h}, {m.x - h, m.y + h}},
                           {{m.x - h, m.y + h}, {m.x - h, m.y - h}}};
    // Each triangle takes the colour of the yard at the clockwise end of its edge: the top edge
    // gets 1, the top right yard's. This must stay in step with the yards' colours above.
    const int tri[4] = {1, 3, 2, 0};
    for (int i = 0; i < 4; ++i) p.draw(triangle(sq[i][0], sq[i][1], m), Palette::ludo(tri[i]));
    p.stroke(board, 2, withAlpha(Palette::ink, 0.25f));
}

// A little Snakes & Ladders board: a checkerboard with one ladder and one snake.
void miniSnakes(Painter& p, float x, float y, float s) {
    Shape board = roundRect(x, y, s, s, s * 0.08f);
    p.shadow(board, {0, 4}, 6);
    p.draw(board, Palette::cream);
    int n = 5;
    // Four pixels are kept free on each side. At s = 132 a cell is 24.8 wide, and its tile is
    // drawn 2 smaller to leave a gap.
    float c = (s - 8) / n;
    const Color tiles[3] = {hex(0xFFE08A), hex(0x9FE0A8), hex(0x9CCBF5)};
    for (int r = 0; r < n; ++r)
        for (int k = 0; k < n; ++k)
            p.draw(roundRect(x + 4 + k * c + 1, y + 4 + r * c + 1, c - 2, c - 2, 3), tiles[(r + k) % 3]);
    Color wood = hex(0x9A6232);
    // The ladder's foot is a, near the bottom, and its top is b, since y grows downwards. The
    // second rail is the first one shifted sideways by off.
    Vec2 a{x + s * 0.68f, y + s * 0.85f}, b{x + s * 0.85f, y + s * 0.2f};
    Vec2 off{s * 0.07f, 0};
    p.draw(capsule(a, b, s * 0.035f), wood);
    p.draw(capsule(plus(a, off), plus(b, off), s * 0.035f), wood);
    // Rungs stand at one to four fifths of the way up; 0 and 5 are left out so that none sits on
    // the rail ends.
    for (int k = 1; k < 5; ++k) {
        float t = k / 5.f;
        Vec2 q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        p.draw(capsule(q, plus(q, off), s * 0.025f), wood);
    }
    std::vector<Vec2> body;
    for (int k = 0; k <= 20; ++k) {
        float t = k / 20.f;
        // One and a half waves keep the centre line between 0.08 and 0.32 of the side, well left
        // of the ladder, which starts at 0.68.
        body.push_back({x + s * (0.2f + 0.12f * std::sin(t * 3 * kPi)), y + s * (0.15f + t * 0.7f)});
    }
    p.draw(polyline(body, s * 0.07f), Fill::vertical(y, hex(0xE2463F), y + s, hex(0xB0302A)));
    // The head goes on the first point, the upper end of the body, and is drawn after it so that
    // the eyes end up on top.
    p.draw(circle(body.front(), s * 0.07f), hex(0xE2463F));
    p.draw(circle(plus(body.front(), {-s * 0.025f, -s * 0.01f}), s * 0.016f), Palette::white);
    p.draw(circle(plus(body.front(), {s * 0.025f, -s * 0.01f}), s * 0.016f), Palette::white);
    p.stroke(board, 2, withAlpha(Palette::ink, 0.25f));
}

// Paints the shared card body, then lets the callback add its board, given the painter, the left
// and top position and the side length. miniLudo and miniSnakes both fit this signature.
Image card(Color top, Color bottom, const std::function<void(Painter&, float, float, float)>& board) {
    Image img(440, 190);
    Painter p(img);
    Shape body = roundRect(10, 8, 420, 166, 34);
    p.shadow(body, {0, 8}, 10);
    p.draw(body, Fill::vertical(8, top, 174, bottom));
    p.innerShadow(body, 10, withAlpha(darken(bottom, 0.3f), 0.6f));
    p.highlight(body, 18, withAlpha(Palette::white, 0.35f));
    p.stroke(body, 3, withAlpha(Palette::white, 0.5f));
    // The board comes last so that the gloss does not run over it. With side 132 in a body 166
    // tall, the top at 25 leaves 17 pixels above and below.
    board(p, 30, 25, 132);
    return img;
}

Image helpButton() {
    Image img = roundButton(128, Palette::orange);
    Painter p(img);
    Vec2 c = p.centre();
    // The question mark is built from a hook, a short stem and a dot. Their offsets from the
    // centre are fixed pixels, so a different button size would move the mark without scaling it.
    p.draw(arc({c.x, c.y - 12}, 20, 12, -1.6f, 1.9f), Palette::white);
    p.draw(capsule({c.x + 2, c.y + 8}, {c.x, c.y + 16}, 12), Palette::white);
    p.draw(circle({c.x, c.y + 33}, 7.5f), Palette::white);
    return img;
}

// Plain opaque white, so a few pixels are enough. Its entry in loadArt sets 8 / 6.25 pixels per
// unit, which stretches the 8 pixels over 6.25 units.
Image shade() { return Image(8, 8, 0xFFFFFFFF); }

Image starBadge() {
    Image img(200, 70);
    Painter p(img);
    // The radius is half of the height of 56, which makes the ends full half circles.
    Shape pill = roundRect(6, 6, 188, 56, 28);
    p.shadow(pill, {0, 4}, 6);
    p.draw(pill, Fill::vertical(6, withAlpha(Palette::ink, 0.75f), 62, withAlpha(Palette::ink, 0.9f)));
    p.stroke(pill, 3, withAlpha(Palette::gold, 0.8f));
    p.blit(star(60), 8, 4);
    return img;
}

// --- How-to-play pages (420 × 300). ---

Image page(const std::function<void(Painter&)>& draw) {
    Image img(420, 300);
    Painter p(img);
    Shape frame = roundRect(6, 6, 408, 288, 22);
    p.draw(frame, Fill::vertical(6, hex(0xEAF5FF), 294, hex(0xCFE4FA)));
    p.stroke(frame, 3, withAlpha(Palette::accent, 0.5f));
    draw(p);
    return img;
}

void arrowBetween(Painter& p, Vec2 a, Vec2 b, Color c = Palette::orange) {
    // The shadow is cast from the same arrow as the one drawn next; the two argument lists have to
    // change together.
    p.shadow(arrow(a, b, 10, 30, 24), {0, 3}, 4);
    p.draw(arrow(a, b, 10, 30, 24), c);
}

Image pageLudoStart() {
    return page([](Painter& p) {
        miniLudo(p, 30, 40, 220);
        p.blit(dice(6, 100), 290, 40);
        arrowBetween(p, {100, 80}, {100, 150});
        p.blit(token(56, Palette::red), 72, 150);
        // Ring and token share the centre (340, 215): 295 + 45 and 310 + 30 across, 170 + 45 and
        // 185 + 30 down. The die above is centred on the same x.
        p.blit(highlightRing(90, Palette::gold), 290 + 5, 170);
        p.blit(token(60, Palette::red), 310, 185);
    });
}

Image pageLudoCapture() {
    return page([](Painter& p) {
        for (int k = 0; k < 6; ++k) {
            // Squares are 58 wide at a pitch of 64, so the row runs from x = 20 to 398. The
            // positions below repeat 20 + k * 64 to land on square k.
            Shape sq = roundRect(20 + k * 64.f, 120, 58, 58, 8);
            p.draw(sq, k == 4 ? lighten(Palette::gold, 0.5f) : Palette::cream);
            p.stroke(sq, 2, withAlpha(Palette::ink, 0.3f));
        }
        // A star of 44 in a square of 58 leaves 7 on each side; the tokens of 54 leave 2.
        p.blit(star(44), 20 + 4 * 64 + 7, 127);
        p.blit(token(54, Palette::blue), 20 + 3 * 64 + 2, 122);
        p.blit(token(54, Palette::red), 20 + 1 * 64 + 2, 40);
        // Red's arrow leads from above square 1 to square 3, where the blue token stands; the blue
        // arrow then leads away from there to the lower left, showing the capture.
        arrowBetween(p, {20 + 1 * 64 + 29, 100}, {20 + 3 * 64 + 10, 115}, Palette::red);
        arrowBetween(p, {20 + 3 * 64 + 29, 190}, {80, 250}, Palette::blue);
        p.blit(crown(90), 310, 200);
    });
}

Image pageSnakesMove() {
    return page([](Painter& p) {
        miniSnakes(p, 30, 40, 220);
        p.blit(dice(4, 100), 290, 50);
        // Starts below the die and keeps to x = 340, the die's centre (290 + 50).
        arrowBetween(p, {340, 170}, {340, 250}, Palette::play);
    });
}

Image pageSnakesStars() {
    return page([](Painter& p) {
        // A podium: first in the middle, stars above.
        const float h[3] = {110, 160, 80};
        // Left to right the blocks are second, first and third place, so heights, positions and
        // colours must keep the same order.
        const float xs[3] = {80, 160, 240};
        const Color cs[3] = {hex(0xC0C7D6), Palette::gold, hex(0xD9925A)};
        for (int k = 0; k < 3; ++k) {
            // Taking the height off 270 stands all the blocks on one base line: their tops are at
            // 160, 110 and 190.
            Shape block = roundRect(xs[k], 270 - h[k], 76, h[k], 8);
            p.shadow(block, {0, 4}, 6);
            p.draw(block, Fill::vertical(270 - h[k], lighten(cs[k], 0.2f), 270, darken(cs[k], 0.15f)));
        }
        p.blit(crown(70), 163, 30);
        // k % 2 shifts the middle star 40 to the right, giving a zigzag at x = 320, 360, 320.
        for (int k = 0; k < 3; ++k) p.blit(star(50), 320 + (k % 2) * 40, 60 + k * 60);
    });
}

// One sprite to register. The width and height are stated apart from the painter, so they must be
// changed whenever the painter's image size changes.
struct Job {
    const char* name;
    int width, height;  // what `draw` paints
    std::function<Image()> draw;
    // Used by the entries that give no fifth value, such as the ribbon and the cards.
    float pixelsPerUnit = 100;
};

}  // namespace

void loadArt() {
    static bool loaded = false;
    if (loaded) return;
    // Set before the work starts, so a repeated call returns at once and nothing is defined twice.
    loaded = true;
    loadUiSprites();  // the cards and panels sit beside the shared buttons
    std::vector<Job> jobs = {
        {sprite::kLoaderBackground, kScreenW, kScreenH, loaderBackground, kPixelsPerUnit},
        {sprite::kHomeBackground, kScreenW, kScreenH, homeBackground, kPixelsPerUnit},
        {sprite::kSnakeBackground, kScreenW, kScreenH, snakeBackground, kPixelsPerUnit},
        {sprite::kRibbon, 480, 150, ribbon},
        {sprite::kCardLudo, 440, 190, [] { return card(kCardLudoTop, kCardLudoBottom, miniLudo); }},
        {sprite::kCardSnake, 440, 190, [] { return card(kCardSnakeTop, kCardSnakeBottom, miniSnakes); }},
        {sprite::kHelpButton, 128, 128, helpButton},
        {sprite::kBigGreen, 360, 110, [] { return button(360, 110, Palette::underWords(Palette::play)); },
         kPixelsPerUnit},
        {sprite::kBigOrange, 360, 110, [] { return button(360, 110, Palette::underWords(Palette::orange)); },
         kPixelsPerUnit},
        {sprite::kPanel, 460, 340, [] { return panel(460, 340); }, kPixelsPerUnit},
        {sprite::kPanelTall, 500, 720, [] { return panel(500, 720); }},
        {sprite::kShade, 8, 8, shade, 8 / 6.25f},
        {sprite::kStarBadge, 200, 70, starBadge},
        {sprite::kSoundOn, 84, 84, [] { return iconButton(Icon::SoundOn, 84, Palette::accent); }, kPixelsPerUnit},
        {sprite::kRate, 84, 84, [] { return iconButton(Icon::Rate, 84, Palette::orange); }, kPixelsPerUnit},
        {sprite::kSoundOff, 84, 84, [] { return iconButton(Icon::SoundOff, 84, Palette::inkSoft); }, kPixelsPerUnit},
        {sprite::kHomeIcon, 100, 100, [] { return iconButton(Icon::Home, 100, Palette::orange); }, kPixelsPerUnit},
        {sprite::kExitIconBig, 360, 360, [] { return iconButton(Icon::Exit, 360, Palette::close); }, kPixelsPerUnit},
        {sprite::kButtonYes, 220, 90, [] { return button(220, 90, Palette::underWords(Palette::close)); },
         kPixelsPerUnit},
        {sprite::kButtonNo, 220, 90, [] { return button(220, 90, Palette::underWords(Palette::play)); },
         kPixelsPerUnit},
        {sprite::kPages[0], 420, 300, pageLudoStart},
        {sprite::kPages[1], 420, 300, pageLudoCapture},
        {sprite::kPages[2], 420, 300, pageSnakesMove},
        {sprite::kPages[3], 420, 300, pageSnakesStars},
    };
    // Hands over the painting function together with the stated size, instead of painting the
    // picture here.
    for (auto& j : jobs) eng::Sprites::define(j.name, j.width, j.height, j.draw, j.pixelsPerUnit);
}

}  // namespace frontend
