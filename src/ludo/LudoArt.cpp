// SPDX-License-Identifier: MIT
// The Ludo pictures, drawn once at start-up: the board, tokens, dice, highlights, turn plates
// and indicators, winner crowns and the backdrop.
#include <algorithm>
#include <functional>
#include <string>
#include "Families.h"
#include "LudoBoard.h"
#include "platform/art/Palette.h"
#include "platform/art/Shapes.h"
#include "platform/art/UiSprites.h"
#include "platform/render/Reference.h"
#include "platform/render/Sprite.h"

namespace ludo {

namespace {

using namespace art;
namespace board = ludo_board;

// World pictures at twice the screen's density, so they stay sharp in a large window.
constexpr float kPpu = 2 * kPixelsPerUnit;
constexpr float kCellPx = board::kCell * kPpu;  // 68.8 px
constexpr float kMarginPx = 18;
const int kBoardPx = int(board::kCells * kCellPx + 2 * kMarginPx + 0.5f);
const int kPlateW = int(1.9f * kPpu), kPlateH = int(0.9f * kPpu);
const int kIndicatorW = int(2.25f * kPpu), kIndicatorH = int(1.25f * kPpu);
const int kBandW = int(1.4f * kPpu), kBandH = int(0.38f * kPpu);

Vec2 boardPx(eng::Vec3 world) {
    return {kMarginPx + ((world.x - board::kCentre.x) / board::kCell + 7.5f) * kCellPx,
            kMarginPx + (7.5f - (world.y - board::kCentre.y) / board::kCell) * kCellPx};
}

Shape cellShape(board::Cell c, float inset = 0) {
    return roundRect(kMarginPx + c.col * kCellPx + inset, kMarginPx + c.row * kCellPx + inset, kCellPx - 2 * inset,
                     kCellPx - 2 * inset, 0);
}

Fill shaded(Color c, const Shape& s) { return Fill::vertical(s.y0, lighten(c, 0.16f), s.y1, darken(c, 0.1f)); }

const Color kLine = withAlpha(hex(0x6F6A80), 0.55f);
const Color kWood = hex(0x7B4F2C);

void drawCell(Painter& p, board::Cell c, Color fill) {
    Shape s = cellShape(c);
    p.draw(s, fill);
    p.stroke(s, 1.6f, kLine);
}

void drawStar(Painter& p, board::Cell c, Color col, float opacity = 1) {
    Vec2 ctr = boardPx(board::cellPosition(c));
    p.draw(inflate(star(ctr, kCellPx * 0.3f, kCellPx * 0.13f), 1.5f), col, opacity);
}

// Each colour's own mark, so that no one needs the colour to tell the families apart.
Shape symbol(int colour, Vec2 c, float size) {
    const float r = size / 2;
    switch (colour) {
        case Red: return circle(c, r * 0.78f);
        case Green: return regularPolygon({c.x, c.y + r * 0.14f}, r, 3);
        case Blue: return star(c, r, r * 0.46f);
        default: return roundRect(c.x - r * 0.7f, c.y - r * 0.7f, 1.4f * r, 1.4f * r, r * 0.12f);
    }
}

// A white outline with a dark edge: it reads on the colour and on the white court alike, and
// leaves the middle of a token its colour.
void drawSymbol(Painter& p, int colour, Vec2 c, float size, Color edge) {
    const float line = std::max(2.f, size * 0.14f);
    const Shape s = outline(symbol(colour, c, size), line);
    p.draw(inflate(s, std::max(1.f, line * 0.45f)), edge);
    p.draw(s, Palette::white);
}

Image symbolImage(int colour, int size) {
    Image img(size, size);
    Painter p(img);
    drawSymbol(p, colour, p.centre(), float(size) * 0.8f, darken(Palette::ludo(colour), 0.55f));
    return img;
}

Image tokenImage(int colour, int size) {
    Image img = token(size, Palette::ludo(colour));
    Painter p(img);
    drawSymbol(p, colour, {size * 0.5f, size * 0.47f}, size * 0.5f, darken(Palette::ludo(colour), 0.5f));
    return img;
}

Image boardImage() {
    const int size = kBoardPx;
    Image img(size, size);
    Painter p(img);
    const float edge = board::kCells * kCellPx;

    // The wooden frame with its shadow, and the cream field.
    Shape frame = roundRect(kMarginPx - 12, kMarginPx - 12, edge + 24, edge + 24, 14);
    p.shadow(frame, {0, 5}, 14, withAlpha(hex(0x10142A), 0.5f));
    p.draw(frame, Fill::vertical(frame.y0, lighten(kWood, 0.15f), frame.y1, darken(kWood, 0.2f)));
    p.highlight(frame, 4, withAlpha(Palette::white, 0.35f), {0, -1});
    Shape field = roundRect(kMarginPx, kMarginPx, edge, edge, 3);
    p.draw(field, lighten(Palette::cream, 0.5f));

    // Yards: the colour's corner, a white court and four spots for the tokens.
    for (int col = 0; col < kColours; ++col) {
        const Color c = Palette::ludo(col);
        board::Cell corner = board::yardCorner(col);
        const float x0 = kMarginPx + corner.col * kCellPx, y0 = kMarginPx + corner.row * kCellPx;
        Shape yard = roundRect(x0, y0, 6 * kCellPx, 6 * kCellPx, 0);
        p.draw(yard, shaded(c, yard));
        p.stroke(yard, 1.6f, kLine);
        Shape court =
            roundRect(x0 + 0.75f * kCellPx, y0 + 0.75f * kCellPx, 4.5f * kCellPx, 4.5f * kCellPx, 0.6f * kCellPx);
        p.shadow(court, {0, 3}, 8, withAlpha(darken(c, 0.6f), 0.45f));
        p.draw(court, Fill::vertical(court.y0, Palette::white, court.y1, hex(0xEEEAF2)));
        p.innerShadow(court, 6, withAlpha(darken(c, 0.4f), 0.25f), {0, -1});
        for (int i = 0; i < ludo::kTokensPerColour; ++i) {
            Vec2 at = boardPx(board::yardSpot(col, i));
            Shape spot = circle(at, kCellPx * 0.5f);
            p.draw(spot, Fill::radial({at.x, at.y - kCellPx * 0.1f}, kCellPx * 0.6f, lighten(c, 0.35f), c));
            p.innerShadow(spot, 7, withAlpha(darken(c, 0.55f), 0.5f), {0, -1});
            p.stroke(spot, 2, withAlpha(darken(c, 0.35f), 0.8f));
            drawSymbol(p, col, at, kCellPx * 0.5f, darken(c, 0.45f));
        }
        // The family's mark in the middle of its court, where tokens never stand.
        drawSymbol(p, col, {x0 + 3 * kCellPx, y0 + 3 * kCellPx}, kCellPx * 1.1f, darken(c, 0.2f));
    }

    // The shared track: white squares, the starts in their colour with a white star, the star
    // squares with a grey one, and an arrow into each home column.
    const auto& track = board::track();
    for (int i = 0; i < board::kTrack; ++i) {
        const int owner = board::startOf(i);
        drawCell(p, track[i], owner >= 0 ? Palette::ludo(owner) : Palette::white);
        if (owner >= 0)
            drawStar(p, track[i], Palette::white);
        else if (board::isSafe(i))
            drawStar(p, track[i], hex(0xB9B4C6));
    }
    for (int col = 0; col < kColours; ++col) {
        for (const auto& cell : board::homeColumn(col)) {
            Shape s = cellShape(cell);
            p.draw(s, shaded(Palette::ludo(col), s));
            p.stroke(s, 1.6f, kLine);
        }
        // The last track square before the column points the way in.
        const int last = (board::startIndex(col) + board::kTrack - 2) % board::kTrack;
        Vec2 from = boardPx(board::cellPosition(track[last]));
        Vec2 to = boardPx(board::cellPosition(board::homeColumn(col)[0]));
        Vec2 dir{(to.x - from.x) / kCellPx, (to.y - from.y) / kCellPx};
        Vec2 a{from.x - dir.x * kCellPx * 0.28f, from.y - dir.y * kCellPx * 0.28f};
        Vec2 b{from.x + dir.x * kCellPx * 0.3f, from.y + dir.y * kCellPx * 0.3f};
        p.draw(arrow(a, b, kCellPx * 0.14f, kCellPx * 0.42f, kCellPx * 0.3f), Palette::ludo(col));
    }

    // The middle: four triangles, one per house, and a gold star where they meet.
    const Vec2 mid = boardPx(board::kCentre);
    const float h = 1.5f * kCellPx;
    const Vec2 tl{mid.x - h, mid.y - h}, tr{mid.x + h, mid.y - h}, br{mid.x + h, mid.y + h}, bl{mid.x - h, mid.y + h};
    const std::pair<int, std::pair<Vec2, Vec2>> tris[4] = {
        {Red, {bl, br}}, {Green, {tl, tr}}, {Blue, {tl, bl}}, {Yellow, {tr, br}}};
    for (auto& [col, side] : tris) {
        Shape t = triangle(side.first, side.second, mid);
        p.draw(t, Fill::radial(mid, h * 1.6f, lighten(Palette::ludo(col), 0.2f), darken(Palette::ludo(col), 0.12f)));
        p.stroke(t, 1.6f, kLine);
    }
    Shape hub = circle(mid, kCellPx * 0.42f);
    p.shadow(hub, {0, 2}, 6);
    p.draw(hub, Fill::vertical(hub.y0, Palette::white, hub.y1, hex(0xE9E5EF)));
    p.draw(inflate(star(mid, kCellPx * 0.3f, kCellPx * 0.13f), 1.5f),
           Fill::vertical(mid.y - kCellPx * 0.3f, Palette::gold, mid.y + kCellPx * 0.3f, Palette::goldDeep));
    p.stroke(field, 2.5f, withAlpha(darken(kWood, 0.3f), 0.8f));
    return img;
}

// A rounded plate in the colour: where the dice waits for that colour.
// `deep`: a plate whose white label needs a darker body to read (red, green, blue); the yellow
// plate keeps its light body under a dark label.
Image plateImage(Color c, bool deep) {
    const int w = kPlateW, h = kPlateH;
    Image img(w, h);
    Painter p(img);
    Shape body = roundRect(6, 5, w - 12, h - 14, (h - 14) * 0.5f);
    p.shadow(body, {0, 4}, 8);
    p.draw(translate(body, {0, 3}), darken(c, deep ? 0.55f : 0.4f));
    p.draw(body, deep ? Fill::vertical(body.y0, darken(c, 0.22f), body.y1, darken(c, 0.36f))
                      : Fill::vertical(body.y0, lighten(c, 0.25f), body.y1, darken(c, 0.05f)));
    p.highlight(body, 10, withAlpha(Palette::white, 0.4f), {0, -1});
    p.stroke(body, 3, withAlpha(Palette::white, 0.85f));
    return img;
}

// The band under a finished yard's crown: white "WINNER" on it reads over the court and spots.
Image winnerBand() {
    const int w = kBandW, h = kBandH;
    Image img(w, h);
    Painter p(img);
    Shape band = roundRect(3, 3, w - 6, h - 6, (h - 6) * 0.5f);
    p.shadow(band, {0, 3}, 6);
    p.draw(band, Fill::vertical(band.y0, lighten(Palette::ink, 0.12f), band.y1, Palette::ink));
    p.stroke(band, 3, Palette::gold);
    return img;
}

// The glow around the plate of the colour to play.
Image indicatorImage() {
    const int w = kIndicatorW, h = kIndicatorH;
    Image img(w, h);
    Painter p(img);
    const float pw = 1.9f * kPpu - 12, ph = 0.9f * kPpu - 14;
    Shape frame = roundRect((w - pw) * 0.5f - 4, (h - ph) * 0.5f - 4, pw + 8, ph + 8, ph * 0.5f + 4);
    p.shadow(frame, {0, 0}, 22, withAlpha(Palette::gold, 0.95f));
    p.draw(outline(frame, 6), Palette::gold);
    p.highlight(outline(frame, 6), 3, withAlpha(Palette::white, 0.7f), {0, -1});
    return img;
}

// The dice before its roll: a white die inviting a tap.
Image idleDiceImage() {
    Image img = dice(6, 128);
    Painter p(img);
    Shape veil = roundRect(14, 10, 100, 94, 20);
    p.draw(veil, withAlpha(Palette::white, 0.82f));
    drawIcon(p, Icon::Retry, {64, 57}, 58, Palette::accent);
    return img;
}

// Painted the first time a screen draws it; `w` x `h` is what `draw` paints.
void add(const std::string& name, int w, int h, std::function<Image()> draw, float ppu = kPpu) {
    eng::Sprites::define(name, w, h, std::move(draw), ppu);
}

}  // namespace

void loadArt() {
    add("ludo/board", kBoardPx, kBoardPx, boardImage);
    add(
        "ludo/backdrop", eng::reference::kWidth, eng::reference::kHeight,
        [] { return vignette(eng::reference::kWidth, eng::reference::kHeight, hex(0x2E8BC0), hex(0x14386E)); },
        kPixelsPerUnit);
    for (int c = 0; c < kColours; ++c) {
        add(std::string("ludo/token_") + kColourLower[c], 80, 80, [c] { return tokenImage(c, 80); });
        add(std::string("ludo/symbol_") + kColourLower[c], 64, 64, [c] { return symbolImage(c, 64); });
        add(std::string("ludo/plate_") + kColourLower[c], kPlateW, kPlateH,
            [c] { return plateImage(Palette::ludo(c), c != Yellow); });
    }
    add("ludo/highlight", 100, 100, [] { return highlightRing(100, Palette::gold); });
    add("ludo/indicator", kIndicatorW, kIndicatorH, indicatorImage);
    add("ludo/crown", 150, 150, [] { return crown(150); });
    add("ludo/winner_band", kBandW, kBandH, winnerBand);
    add("ludo/dice_idle", 128, 128, idleDiceImage);
    for (int f = 1; f <= 6; ++f) add("ludo/dice" + std::to_string(f), 128, 128, [f] { return dice(f, 128); });
}

}  // namespace ludo
