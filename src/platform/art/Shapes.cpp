// SPDX-License-Identifier: MIT
#include "Shapes.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

// Paints the interface and game pictures from distance-field shapes. Most functions follow one
// pattern: create a transparent image, derive margins and radii as fractions of its size, build
// shapes, then layer them from back to front with a Painter. The helpers glossy and golden hold
// the shared layer stacks for buttons, the star, the crown and the trophy, and iconShape supplies
// the glyphs for every icon function. Layer order matters throughout, as each call composites over
// what is already there. Full-screen backgrounds instead compute their base colour pixel by pixel.
constexpr float kPi = 3.14159265358979f;
const Color kShadow{0.06f, 0.07f, 0.16f, 0.38f};
const Color kShine{1, 1, 1, 0.55f};

// A glossy body: a darker lip under it, a top-lit gradient, a light rim on top, a thin dark edge
// and a soft gloss over the upper part. The look shared by buttons, icons and the bar fill.
void glossy(Painter& p, const Shape& body, Color c, float height) {
    // The lip is the visible thickness under the body, never thinner than 1.5 pixels so that it
    // survives on small buttons; a height of 100 gives 7.
    const float lip = std::max(1.5f, height * 0.07f);
    // The shadow falls lower than the lip, or the lip would hide most of it.
    p.shadow(body, {0, lip + height * 0.04f}, height * 0.12f, kShadow);
    p.draw(translate(body, {0, lip}), shade(c, 0.6f));
    p.draw(body, Fill::vertical(body.y0, lighten(c, 0.22f), body.y1, shade(c, 0.08f)));
    p.highlight(body, height * 0.22f, withAlpha(Palette::white, 0.45f), {0, -1});
    p.innerShadow(body, height * 0.16f, withAlpha(shade(c, 0.4f), 0.35f), {0, 1});
    float gy0 = body.y0 + height * 0.08f, gy1 = body.y0 + height * 0.5f;
    // Shrinking the body keeps the gloss clear of the rim. The oversized radius is clamped by
    // roundRect to half the gloss height, giving it round ends.
    p.draw(intersect(inflate(body, -height * 0.08f), roundRect(body.x0, gy0, body.x1 - body.x0, gy1 - gy0, height)),
           Fill::vertical(gy0, withAlpha(Palette::white, 0.28f), gy1, withAlpha(Palette::white, 0.02f)));
    // Drawn last so the thin edge stays crisp over the gradient and gloss.
    p.stroke(body, std::max(1.f, height * 0.02f), withAlpha(shade(c, 0.6f), 0.5f));
}

// A gold body: radial gradient from a pale centre to deep gold, with a dark edge and a shine.
void golden(Painter& p, const Shape& s, Vec2 c, float size, Color base) {
    p.shadow(s, {0, size * 0.04f}, size * 0.08f, kShadow);
    p.draw(translate(s, {0, size * 0.025f}), shade(Palette::goldDeep, 0.2f));
    // The gradient's centre sits up and left of the shape's, so the pale spot agrees with the
    // highlight direction below.
    p.draw(s, Fill::radial({c.x - size * 0.1f, c.y - size * 0.14f}, size * 0.55f, lighten(base, 0.45f),
                           mix(base, Palette::goldDeep, 0.6f)));
    p.highlight(s, size * 0.07f, withAlpha(Palette::white, 0.6f), {-0.4f, -1});
    p.stroke(s, std::max(1.f, size * 0.018f), withAlpha(shade(Palette::goldDeep, 0.25f), 0.7f));
}

// A negative angle turns counter-clockwise, lifting the right end of the ellipse.
Shape shine(Vec2 c, float rx, float ry) { return rotate(ellipse(c, rx, ry), c, -0.6f); }

}  // namespace

Image panel(int w, int h, Color body, Color border) {
    Image img(w, h);
    Painter p(img);
    const float s = float(std::min(w, h));
    const float m = std::max(4.f, s * 0.05f);
    const float bw = std::max(3.f, s * 0.025f);
    // The body sits high to leave room for the shadow. At 400 by 300, m is 15 and the outer box
    // runs from y = 9 to 279, leaving 9 pixels above and 21 below.
    Shape outer = roundRect(m, m * 0.6f, w - 2 * m, h - 2 * m, s * 0.09f);
    // Taking the border width off the radius keeps inner and outer corners concentric, so the
    // border has an even width round the bends.
    Shape inner = roundRect(m + bw, m * 0.6f + bw, w - 2 * m - 2 * bw, h - 2 * m - 2 * bw, s * 0.09f - bw);
    p.shadow(outer, {0, m * 0.45f}, m, kShadow);
    p.draw(inner, Fill::vertical(inner.y0, lighten(body, 0.5f), inner.y1, shade(body, 0.04f)));
    // One pixel wider than the gap between the shapes, so the border overlaps the body's
    // anti-aliased edge and nothing shows through the seam.
    p.stroke(outer, bw + 1, Fill::vertical(outer.y0, lighten(border, 0.25f), outer.y1, shade(border, 0.18f)));
    // Facing up, the dark band falls under the top border, as if the border cast a shadow on the
    // body.
    p.innerShadow(inner, bw * 1.5f, withAlpha(shade(border, 0.3f), 0.3f), {0, -1});
    p.highlight(outer, bw * 0.8f, withAlpha(Palette::white, 0.5f), {0, -1});
    return img;
}

Image button(int w, int h, Color c, bool pill) {
    Image img(w, h);
    Painter p(img);
    const float m = std::max(2.f, h * 0.1f);
    // The body starts at half a margin, so 1.7 margins remain below for lip and shadow: at h = 100
    // it spans 5 to 83.
    const float bh = h - 2.2f * m;
    // A radius of half the height gives a pill semicircular ends; otherwise the corners take a
    // quarter of the height.
    Shape body = roundRect(m, m * 0.5f, w - 2 * m, bh, pill ? bh * 0.5f : bh * 0.25f);
    glossy(p, body, c, bh);
    return img;
}

Image roundButton(int size, Color c) {
    Image img(size, size);
    Painter p(img);
    const float m = std::max(2.f, size * 0.1f);
    // The same margins as button, so both kinds line up in a row: at size 100 the radius is 39 and
    // the centre lies at y = 44.
    const float r = (size - 2.2f * m) * 0.5f;
    glossy(p, circle({size * 0.5f, m * 0.5f + r}, r), c, 2 * r);
    return img;
}

Image star(int size, Color c) {
    Image img(size, size);
    Painter p(img);
    const float s = float(size);
    const Vec2 ctr{s * 0.5f, s * 0.5f};
    const float round = s * 0.035f, outer = s * 0.42f;
    // The argument types select the Shape overload of star, not this function. Inflating rounds
    // the points but also enlarges the star, so both radii are reduced first. The centre is moved
    // down a little because a five-pointed star reaches less far below its centre than above it.
    Shape st = inflate(star({ctr.x, ctr.y + s * 0.02f}, outer - round * 1.6f, outer * 0.48f - round, 5), round);
    golden(p, st, ctr, s, c);
    p.draw(shine({ctr.x - s * 0.1f, ctr.y - s * 0.08f}, s * 0.07f, s * 0.035f), kShine);
    return img;
}

Image dice(int face, int size) {
    Image img(size, size);
    Painter p(img);
    const float s = float(size);
    // At size 100 the face is 82.4 wide but 5 pixels shorter in height; the lip below makes up the
    // difference.
    const float m = s * 0.08f, side = s - 2.2f * m, r = side * 0.2f;
    const float lip = s * 0.05f;
    Shape body = roundRect(m, m * 0.6f, side, side - lip, r);
    p.shadow(body, {0, lip + s * 0.03f}, s * 0.08f, kShadow);
    // The lip is the same body moved down and drawn first, so only its lower strip stays visible.
    p.draw(translate(body, {0, lip}), hex(0xC9C6D3));
    p.draw(body, Fill::radial({m + side * 0.3f, m + side * 0.25f}, side * 0.9f, Palette::white, hex(0xE9E6EF)));
    p.highlight(body, s * 0.08f, withAlpha(Palette::white, 0.9f), {-0.5f, -1});
    p.innerShadow(body, s * 0.08f, withAlpha(hex(0x8E8AA0), 0.3f), {0.4f, 1});
    p.stroke(body, std::max(1.f, s * 0.012f), withAlpha(hex(0x8E8AA0), 0.6f));
    if (face < 1) return img;  // a blank die: nothing rolled yet

    // Pips on a 3 × 3 grid, the classic layouts.
    static const int kLayout[6][9] = {{0, 0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0, 1, 0, 0},
                                      {0, 0, 1, 0, 1, 0, 1, 0, 0}, {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                      {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1}};
    // Faces above 6 show as 6; those below 1 have already returned.
    const int f = std::clamp(face, 1, 6) - 1;
    // Centred on the face without its lip, so the pips do not sag.
    const float cx = m + side * 0.5f, cy = m * 0.6f + (side - lip) * 0.5f, step = side * 0.28f;
    // The single pip of face 1 is drawn larger than the others.
    const float pr = side * (f == 0 ? 0.12f : 0.095f);
    for (int i = 0; i < 9; ++i) {
        if (!kLayout[f][i]) continue;
        // The cell index splits into column i % 3 and row i / 3, both shifted to -1..1 about the
        // centre. Face 2 sets cells 2 and 6: top right and bottom left.
        Vec2 c{cx + (i % 3 - 1) * step, cy + (i / 3 - 1) * step};
        Shape pip = circle(c, pr);
        p.draw(pip, Fill::radial({c.x - pr * 0.3f, c.y - pr * 0.3f}, pr * 1.3f, lighten(Palette::ink, 0.2f),
                                 shade(Palette::ink, 0.3f)));
        p.highlight(circle(c, pr), pr * 0.5f, withAlpha(Palette::ink, 0.6f), {-0.5f, -1});  // recessed
        // Light on the lower right edge, opposite to the body's own highlight, completes the
        // hollow look.
        p.highlight(circle(c, pr), pr * 0.4f, withAlpha(Palette::white, 0.25f), {0.5f, 1});
    }
    return img;
}

namespace {

Image arrowImage(int size, Color c, bool right) {
    Image img(size, size);
    Painter p(img);
    const float s = float(size);
    const float x0 = s * 0.2f, x1 = s * 0.8f, y = s * 0.47f;
    // Swapping the ends turns the arrow around, while shadow and gradient stay lit from above in
    // both directions.
    Vec2 from{right ? x0 : x1, y}, to{right ? x1 : x0, y};
    // Inflating rounds the corners and pushes the tip from 0.8 to 0.85 of the size.
    Shape a = inflate(arrow(from, to, s * 0.2f, s * 0.5f, s * 0.3f), s * 0.05f);
    p.shadow(a, {0, s * 0.05f}, s * 0.08f, kShadow);
    p.draw(a, Fill::vertical(a.y0, c, a.y1, shade(c, 0.12f)));
    p.innerShadow(a, s * 0.06f, withAlpha(shade(c, 0.4f), 0.3f), {0, 1});
    return img;
}

Image markImage(int size, Color c, const Shape& mark) {
    Image img(size, size);
    Painter p(img);
    p.shadow(mark, {0, size * 0.04f}, size * 0.07f, kShadow);
    // The gradient spans the mark's own box, so thin and tall marks alike get the full range from
    // c to its darker shade.
    p.draw(mark, Fill::vertical(mark.y0, c, mark.y1, shade(c, 0.12f)));
    return img;
}

Shape crossShape(Vec2 c, float half, float thick) {
    // `half` reaches to the centres of the round caps, so each arm extends a further half
    // thickness beyond it.
    return unite(capsule({c.x - half, c.y - half}, {c.x + half, c.y + half}, thick),
                 capsule({c.x - half, c.y + half}, {c.x + half, c.y - half}, thick));
}

Shape speaker(Vec2 c, float s) {
    // Shifted left of the centre, leaving the right side free for the sound waves or the cross.
    float x = c.x - s * 0.12f;
    Shape box = roundRect(x - s * 0.28f, c.y - s * 0.13f, s * 0.2f, s * 0.26f, s * 0.04f);
    Shape cone = polygon({{x - s * 0.12f, c.y - s * 0.13f},
                          {x + s * 0.1f, c.y - s * 0.32f},
                          {x + s * 0.1f, c.y + s * 0.32f},
                          {x - s * 0.12f, c.y + s * 0.13f}});
    // The box overlaps the cone, so the union is one solid piece, and the inflation softens its
    // corners.
    return inflate(unite(box, cone), s * 0.02f);
}

Shape note(Vec2 c, float s) {
    const float t = s * 0.09f;
    Vec2 h1{c.x - s * 0.2f, c.y + s * 0.26f}, h2{c.x + s * 0.22f, c.y + s * 0.18f};
    Shape heads = unite(rotate(ellipse(h1, s * 0.13f, s * 0.1f), h1, -0.35f),
                        rotate(ellipse(h2, s * 0.13f, s * 0.1f), h2, -0.35f));
    // The stems rise from the right side of each head, not from its centre.
    float sx1 = h1.x + s * 0.1f, sx2 = h2.x + s * 0.1f;
    Shape stems =
        unite(capsule({sx1, h1.y}, {sx1, c.y - s * 0.26f}, t), capsule({sx2, h2.y}, {sx2, c.y - s * 0.34f}, t));
    // The beam slopes up to the right. Each stem ends midway through its height, so the stems'
    // round caps stay hidden inside it.
    Shape beam = polygon({{sx1 - t * 0.5f, c.y - s * 0.2f},
                          {sx2 + t * 0.5f, c.y - s * 0.28f},
                          {sx2 + t * 0.5f, c.y - s * 0.4f},
                          {sx1 - t * 0.5f, c.y - s * 0.32f}});
    return unite(heads, unite(stems, beam));
}

// A diagonal slash through a glyph, with a gap cut around it so it reads on any colour.
Shape slashed(Shape glyph, Vec2 c, float s) {
    Vec2 a{c.x - s * 0.36f, c.y - s * 0.36f}, b{c.x + s * 0.36f, c.y + s * 0.36f};
    // The cut is 0.2 wide and the slash 0.09, leaving a gap of 0.055 on either side: 5.5 pixels at
    // size 100. The cut has to come first, or it would remove the slash too.
    return unite(subtract(std::move(glyph), capsule(a, b, s * 0.2f)), capsule(a, b, s * 0.09f));
}

}  // namespace

Image arrowLeft(int size, Color c) { return arrowImage(size, c, false); }
Image arrowRight(int size, Color c) { return arrowImage(size, c, true); }

Image checkMark(int size, Color c) {
    const float s = float(size);
    return markImage(size, c,
                     polyline({{s * 0.22f, s * 0.5f}, {s * 0.42f, s * 0.7f}, {s * 0.78f, s * 0.3f}}, s * 0.15f));
}

Image crossMark(int size, Color c) {
    const float s = float(size);
    return markImage(size, c, crossShape({s * 0.5f, s * 0.48f}, s * 0.24f, s * 0.15f));
}

// Builds a glyph about centre c, with all measures as fractions of s, so one description serves
// every size. It only returns the shape; callers choose the colour and any shadow.
Shape iconShape(Icon icon, Vec2 c, float s) {
    const float t = s * 0.12f;  // the stroke weight shared by all glyphs
    switch (icon) {
        case Icon::Pause:
            return unite(roundRect(c.x - s * 0.24f, c.y - s * 0.3f, s * 0.17f, s * 0.6f, s * 0.05f),
                         roundRect(c.x + s * 0.07f, c.y - s * 0.3f, s * 0.17f, s * 0.6f, s * 0.05f));
        case Icon::Play:
            return inflate(
                triangle({c.x - s * 0.18f, c.y - s * 0.27f}, {c.x + s * 0.3f, c.y}, {c.x - s * 0.18f, c.y + s * 0.27f}),
                s * 0.05f);
        case Icon::Home: {
            Shape roof = inflate(
                triangle({c.x, c.y - s * 0.36f}, {c.x + s * 0.4f, c.y + s * 0.0f}, {c.x - s * 0.4f, c.y + s * 0.0f}),
                s * 0.03f);
            Shape body = roundRect(c.x - s * 0.26f, c.y - s * 0.06f, s * 0.52f, s * 0.4f, s * 0.04f);
            Shape door = roundRect(c.x - s * 0.08f, c.y + s * 0.1f, s * 0.16f, s * 0.3f, s * 0.06f);
            // The door is cut after roof and body are joined. It reaches below the body's bottom
            // edge, which leaves the doorway open and puts its lower rounded corners outside the
            // house.
            return subtract(unite(roof, body), door);
        }
        case Icon::Retry: {
            const float r = s * 0.27f;
            // The arc stops short of a full turn, leaving a gap of 0.65 radians, about 37 degrees,
            // near the top.
            Shape ring = arc(c, r, t * 1.1f, 0.45f, 2 * kPi - 0.2f);
            // The head at the arc's start, pointing along the turn.
            float a = 0.45f;
            Vec2 e{c.x + r * std::sin(a), c.y - r * std::cos(a)};
            Vec2 tan{std::cos(a), std::sin(a)}, nrm{std::sin(a), -std::cos(a)};
            float hl = s * 0.2f, hw = s * 0.19f;
            Shape head = triangle({e.x + tan.x * hl * 0.6f, e.y + tan.y * hl * 0.6f},
                                  {e.x - tan.x * hl * 0.4f + nrm.x * hw, e.y - tan.y * hl * 0.4f + nrm.y * hw},
                                  {e.x - tan.x * hl * 0.4f - nrm.x * hw, e.y - tan.y * hl * 0.4f - nrm.y * hw});
            return unite(ring, inflate(head, s * 0.015f));
        }
        case Icon::SoundOn: {
            Vec2 o{c.x - s * 0.08f, c.y};
            // Both waves span 0.7 to 2.45 radians, centred on about a quarter turn, so they open
            // evenly to the right of the speaker.
            return unite(speaker(c, s),
                         unite(arc(o, s * 0.2f, t * 0.8f, 0.7f, 2.45f), arc(o, s * 0.34f, t * 0.8f, 0.7f, 2.45f)));
        }
        case Icon::SoundOff: return unite(speaker(c, s), crossShape({c.x + s * 0.25f, c.y}, s * 0.11f, t * 0.85f));
        case Icon::MusicOn: return note(c, s);
        case Icon::MusicOff: return slashed(note(c, s), c, s);
        case Icon::Share: {
            Vec2 a{c.x + s * 0.22f, c.y - s * 0.24f}, b{c.x - s * 0.22f, c.y}, d{c.x + s * 0.22f, c.y + s * 0.24f};
            Shape dots = unite(circle(a, s * 0.11f), unite(circle(b, s * 0.11f), circle(d, s * 0.11f)));
            return unite(dots, unite(capsule(a, b, t * 0.7f), capsule(b, d, t * 0.7f)));
        }
        case Icon::Rate: return inflate(star({c.x, c.y + s * 0.03f}, s * 0.36f, s * 0.17f, 5), s * 0.03f);
        case Icon::Exit:
            // The arc leaves out 0.75 radians on each side of straight up, and the vertical bar
            // stands in that gap.
            return unite(arc({c.x, c.y + s * 0.03f}, s * 0.28f, t, 0.75f, 2 * kPi - 0.75f),
                         capsule({c.x, c.y - s * 0.36f}, {c.x, c.y - s * 0.02f}, t));
        case Icon::Close: return crossShape(c, s * 0.22f, t * 1.25f);
    }
    // Reached only by a value outside the cases above. A circle without radius still gives callers
    // a distance function they can call; an empty std::function would throw.
    return circle(c, 0);
}

// The colour converts to a solid Fill, and the glyph lands on whatever the painter already holds.
void drawIcon(Painter& p, Icon icon, Vec2 c, float size, Color col) { p.draw(iconShape(icon, c, size), col); }

Image iconGlyph(Icon icon, int size, Color c) {
    Image img(size, size);
    Painter p(img);
    drawIcon(p, icon, p.centre(), float(size), c);
    return img;
}

Image iconButton(Icon icon, int size, Color bg) {
    Image img(size, size);
    Painter p(img);
    const float m = std::max(2.f, size * 0.1f);
    const float r = (size - 2.2f * m) * 0.5f;
    // The same margin, radius and centre as in roundButton, so both come out the same size. The
    // glyph uses this centre and not the image's, which lies lower.
    const Vec2 c{size * 0.5f, m * 0.5f + r};
    glossy(p, circle(c, r), bg, 2 * r);
    // A glyph box of 1.25 radii stays well inside the disc: 48.75 pixels on a radius of 39.
    Shape glyph = iconShape(icon, c, r * 1.25f);
    // Tinting the shadow with the button's own colour keeps it from looking grey on a bright body.
    p.shadow(glyph, {0, r * 0.05f}, r * 0.08f, withAlpha(shade(bg, 0.6f), 0.45f));
    p.draw(glyph, Fill::vertical(glyph.y0, Palette::white, glyph.y1, hex(0xEEF0F6)));
    return img;
}

Image barBackground(int w, int h) {
    Image img(w, h);
    Painter p(img);
    const float m = std::max(1.f, h * 0.08f);
    Shape trough = roundRect(m, m, w - 2 * m, h - 2 * m, (h - 2 * m) * 0.5f);
    p.draw(trough,
           Fill::vertical(trough.y0, withAlpha(Palette::ink, 0.75f), trough.y1, withAlpha(Palette::ink, 0.55f)));
    // Dark under the top edge and, on the next line, light along the bottom edge: the reverse of a
    // raised button, so the trough looks sunken.
    p.innerShadow(trough, h * 0.3f, withAlpha(hex(0x000000), 0.35f), {0, -1});
    p.highlight(trough, h * 0.12f, withAlpha(Palette::white, 0.35f), {0, 1});
    return img;
}

Image barFill(int w, int h, Color c) {
    Image img(w, h);
    Painter p(img);
    // The first term repeats barBackground's margin and the second insets the bar inside the
    // trough. At h = 40 the trough starts at 3.2 and the bar at 7.2, so images of equal size can
    // be laid over each other.
    const float m = std::max(1.f, h * 0.08f) + std::max(1.f, h * 0.1f);
    const float bh = h - 2 * m;
    Shape bar = roundRect(m, m, w - 2 * m, bh, bh * 0.5f);
    p.draw(bar, Fill::vertical(bar.y0, lighten(c, 0.3f), bar.y1, shade(c, 0.15f)));
    p.highlight(bar, bh * 0.4f, withAlpha(Palette::white, 0.5f), {0, -1});
    // A thin sheen near the top, held back from both ends by 0.35 of the bar's height so it stays
    // clear of the round caps.
    p.draw(roundRect(m + bh * 0.35f, m + bh * 0.14f, w - 2 * m - bh * 0.7f, bh * 0.22f, bh * 0.11f),
           withAlpha(Palette::white, 0.35f));
    return img;
}

Image token(int size, Color c) {
    Image img(size, size);
    Painter p(img);
    const float s = float(size);
    // Slightly above the middle, leaving room for the thickness and shadow beneath the disc.
    const Vec2 ctr{s * 0.5f, s * 0.47f};
    const float r = s * 0.4f;
    Shape base = circle(ctr, r);
    p.shadow(base, {0, s * 0.05f}, s * 0.09f, kShadow);
    // The disc's side: a darker copy moved down, of which the next layer leaves just a crescent
    // visible.
    p.draw(translate(base, {0, s * 0.035f}), shade(c, 0.45f));
    // White rim, then the coloured top with a dimple in the middle.
    p.draw(base, Fill::vertical(ctr.y - r, Palette::white, ctr.y + r, hex(0xD9D6E2)));
    // At 0.8 of the radius, the coloured top leaves the outer fifth of the white disc as a rim.
    Shape top = circle(ctr, r * 0.8f);
    p.draw(top, Fill::radial({ctr.x - r * 0.25f, ctr.y - r * 0.3f}, r * 1.1f, lighten(c, 0.3f), shade(c, 0.35f)));
    // Shading the edge towards the light makes the top look set into the rim.
    p.innerShadow(top, r * 0.2f, withAlpha(shade(c, 0.5f), 0.45f), {-0.4f, -1});
    Shape dimple = circle(ctr, r * 0.38f);
    // The gradient's centre moves down and right, opposite to the top's, so the dimple reads as a
    // hollow and not a bump.
    p.draw(dimple, Fill::radial({ctr.x + r * 0.1f, ctr.y + r * 0.12f}, r * 0.45f, lighten(c, 0.25f), shade(c, 0.15f)));
    p.stroke(dimple, std::max(1.f, s * 0.02f), withAlpha(shade(c, 0.35f), 0.7f));
    p.highlight(base, s * 0.05f, withAlpha(Palette::white, 0.9f), {-0.4f, -1});
    p.stroke(base, std::max(1.f, s * 0.015f), withAlpha(shade(c, 0.5f), 0.6f));
    p.draw(shine({ctr.x - r * 0.35f, ctr.y - r * 0.42f}, r * 0.2f, r * 0.1f), kShine);
    return img;
}

Image highlightRing(int size, Color c) {
    Image img(size, size);
    Painter p(img);
    const float s = float(size);
    Shape rg = ring(p.centre(), s * 0.38f, s * 0.06f);
    // Without an offset and in the ring's own colour, the shadow becomes an even glow on both
    // sides of the ring.
    p.shadow(rg, {0, 0}, s * 0.1f, withAlpha(c, 0.8f));
    p.draw(rg, c);
    p.highlight(rg, s * 0.03f, withAlpha(Palette::white, 0.6f), {0, -1});
    return img;
}

Image crown(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = float(size);
    const float y0 = s * 0.3f, y1 = s * 0.62f, yb = s * 0.76f;
    Shape spikes = polygon({{s * 0.14f, y1},
                            {s * 0.12f, y0},
                            {s * 0.32f, s * 0.47f},
                            {s * 0.5f, s * 0.22f},
                            {s * 0.68f, s * 0.47f},
                            {s * 0.88f, y0},
                            {s * 0.86f, y1}});
    // Starts a little above the spikes' lower edge, so the two overlap and join without a gap.
    Shape band = roundRect(s * 0.14f, y1 - s * 0.02f, s * 0.72f, yb - y1, s * 0.04f);
    Shape balls =
        unite(circle({s * 0.12f, y0 - s * 0.02f}, s * 0.05f),
              unite(circle({s * 0.5f, s * 0.19f}, s * 0.055f), circle({s * 0.88f, y0 - s * 0.02f}, s * 0.05f)));
    // Joined into one shape before painting, so golden puts a single dark edge around the whole
    // crown and none between its parts.
    Shape body = unite(inflate(spikes, s * 0.015f), unite(band, balls));
    golden(p, body, p.centre(), s, Palette::gold);
    // The band is tinted over the finished gold to set it apart from the spikes again.
    p.draw(band,
           Fill::vertical(band.y0, withAlpha(Palette::goldDeep, 0.45f), band.y1, withAlpha(Palette::goldDeep, 0.1f)));
    const Color jewels[3] = {Palette::red, Palette::blue, Palette::green};
    for (int i = 0; i < 3; ++i) {
        // The jewels sit at 0.3, 0.5 and 0.7 of the width, symmetric about the middle.
        Vec2 jc{s * (0.3f + 0.2f * i), (y1 + yb) * 0.5f - s * 0.01f};
        Shape j = circle(jc, s * 0.045f);
        p.draw(j, Fill::radial({jc.x - s * 0.015f, jc.y - s * 0.015f}, s * 0.06f, lighten(jewels[i], 0.5f),
                               shade(jewels[i], 0.2f)));
        p.stroke(j, std::max(1.f, s * 0.01f), withAlpha(shade(Palette::goldDeep, 0.3f), 0.8f));
    }
    // Clipping to the body keeps the shine from spilling into the transparent notch between the
    // spikes.
    p.draw(intersect(shine({s * 0.3f, s * 0.5f}, s * 0.05f, s * 0.02f), body), kShine);
    return img;
}

Image trophy(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = float(size);
    Shape cup =
        intersect(circle({s * 0.5f, s * 0.2f}, s * 0.3f), roundRect(s * 0.2f, s * 0.12f, s * 0.6f, s * 0.5f, 0));
    // Angles run clockwise from up, so pi to 2 pi is the left half of a circle and 0 to pi the
    // right half. Their inner ends meet the cup.
    Shape handles = unite(arc({s * 0.24f, s * 0.3f}, s * 0.1f, s * 0.05f, kPi, 2 * kPi),
                          arc({s * 0.76f, s * 0.3f}, s * 0.1f, s * 0.05f, 0, kPi));
    Shape stem =
        polygon({{s * 0.45f, s * 0.5f}, {s * 0.55f, s * 0.5f}, {s * 0.58f, s * 0.72f}, {s * 0.42f, s * 0.72f}});
    Shape base = unite(roundRect(s * 0.32f, s * 0.7f, s * 0.36f, s * 0.07f, s * 0.02f),
                       roundRect(s * 0.27f, s * 0.76f, s * 0.46f, s * 0.09f, s * 0.03f));
    Shape body = unite(unite(cup, handles), unite(stem, base));
    golden(p, body, {s * 0.5f, s * 0.4f}, s, Palette::gold);
    p.draw(star({s * 0.5f, s * 0.31f}, s * 0.1f, s * 0.045f), withAlpha(Palette::goldDeep, 0.7f));
    p.draw(shine({s * 0.36f, s * 0.24f}, s * 0.05f, s * 0.022f), kShine);
    return img;
}

namespace {

// A gentle vertical gradient darkening towards the corners, with an optional soft light
// from above the top edge; one pass over the pixels, as it covers the whole screen.
Image backdrop(int w, int h, Color top, Color bottom, float glow) {
    Image img(w, h);
    // rn scales distances so that the top corners lie at 1; the bottom corners come out slightly
    // farther, as the centre is above the middle.
    const float cx = w * 0.5f, cy = h * 0.45f, rn = 1.f / std::sqrt(cx * cx + cy * cy);
    // The light sits 5% of the height above the picture and fades to nothing at 0.9 of the width.
    const float gx = w * 0.5f, gy = -h * 0.05f, gr = 1.f / (w * 0.9f);
    for (int y = 0; y < h; ++y) {
        const Color row = mix(top, bottom, (y + 0.5f) / h);
        const float dy = y + 0.5f - cy, ly = y + 0.5f - gy;
        for (int x = 0; x < w; ++x) {
            float dx = x + 0.5f - cx;
            float d = std::sqrt(dx * dx + dy * dy) * rn;
            // The middle stays untouched up to 0.45, and squaring k below makes the darkening set
            // in gently. At a top corner k is 0.92, which darkens by 0.38 * 0.84 = 0.32.
            float k = std::clamp((d - 0.45f) / 0.6f, 0.f, 1.f);
            Color c = darken(row, 0.38f * k * k);
            if (glow > 0) {
                float lx = x + 0.5f - gx, l = 1 - std::sqrt(lx * lx + ly * ly) * gr;
                if (l > 0) c = lighten(c, glow * l);
            }
            img.at(x, y) = pack(c);
        }
    }
    return img;
}

}  // namespace

// A glow of 0 skips the light from above, leaving the gradient and the darkened corners.
Image vignette(int w, int h, Color top, Color bottom) { return backdrop(w, h, top, bottom, 0); }

Image menuBackground(int w, int h) {
    Image img = backdrop(w, h, Palette::backdropTop, Palette::backdropBottom, 0.18f);
    Painter p(img);
    // A fixed scatter of faint rings, dots and stars: texture without distraction.
    uint32_t seed = 0x9E3779B9u;
    // A linear congruential generator that relies on unsigned wrap-around. Its upper 24 bits fit a
    // float exactly and give values from 0 up to but not including 1. The fixed seed gives the
    // same sequence on every call.
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    const float s = float(std::min(w, h));
    for (int i = 0; i < 26; ++i) {
        // Braces evaluate left to right, so x always takes the first number and y the second; the
        // order of draws decides the whole pattern.
        Vec2 c{rnd() * w, rnd() * h};
        float r = s * (0.02f + 0.07f * rnd());
        float a = 0.05f + 0.07f * rnd();
        int kind = i % 3;
        // Only the star branch draws a further number, for its rotation, so changing the mix of
        // kinds moves every later figure as well.
        Shape sh = kind == 0   ? ring(c, r, r * 0.25f)
                   : kind == 1 ? circle(c, r * 0.5f)
                               : inflate(star(c, r * 0.8f, r * 0.38f, 5, rnd()), r * 0.06f);
        p.draw(sh, withAlpha(Palette::white, a));
    }
    return img;
}

}  // namespace art
