// SPDX-License-Identifier: MIT
#pragma once
// A painter over eng::Image: fills and signed-distance shapes, anti-aliased, composited
// "source over" with straight alpha, plus soft drop shadows, rim highlights and a box blur.
#include "../render/Image.h"
#include "Colors.h"
#include "Sdf.h"

namespace art {

using eng::Image;

// How a shape's pixels are coloured: one colour, a linear or a radial gradient.
struct Fill {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from, to;        // Solid uses `from`
    Vec2 p0, p1;           // Linear: from p0 to p1; Radial: centre p0
    float radius = 1;      // Radial
    float gx = 0, gy = 0;  // Linear: the gradient of t, so at() needs no division

    Fill() = default;
    Fill(Color c) : from(c), to(c) {}  // a plain colour is the solid fill
    static Fill linear(Vec2 p0, Color from, Vec2 p1, Color to);
    // Top-to-bottom gradient over a height, the usual "lit from above" look.
    static Fill vertical(float y0, Color top, float y1, Color bottom);
    static Fill radial(Vec2 centre, float radius, Color inner, Color outer);

    Color at(float x, float y) const;
};

// Straight-alpha "source over" of `src` onto `dst`.
Color over(Color src, Color dst);

// Box blur of every channel (premultiplied while blurring, so edges do not darken);
// three passes approach a Gaussian.
void boxBlur(Image& img, int radius, int passes = 3);

class Painter {
public:
    explicit Painter(Image& target) : img_(target) {}
    Image& image() { return img_; }
    int width() const { return img_.width; }
    int height() const { return img_.height; }
    Vec2 centre() const { return {img_.width * 0.5f, img_.height * 0.5f}; }

    // Replaces every pixel (no compositing).
    void clear(Color c = {0, 0, 0, 0});
    // Composites a fill over the whole image.
    void fill(const Fill& f);
    // Composites a shape, coverage from its distance (one pixel of anti-aliasing), times opacity.
    void draw(const Shape& s, const Fill& f, float opacity = 1);
    // A band `width` wide just inside the edge; for borders and rims.
    void stroke(const Shape& s, float width, const Fill& f, float opacity = 1);
    // A soft drop shadow: the shape's coverage blurred by `blur` pixels, moved by `offset`, in `c`.
    // Call it before drawing the shape itself.
    void shadow(const Shape& s, Vec2 offset, float blur, Color c = {0.06f, 0.08f, 0.16f, 0.4f});
    // A soft light inside the edge facing `towards` (e.g. {0, -1}: the top), `width` pixels deep,
    // fading inwards: the rim highlight of a glossy button or token.
    void highlight(const Shape& s, float width, Color c, Vec2 towards = {0, -1});
    // The same band in a dark colour along the edge facing away from the light.
    void innerShadow(const Shape& s, float width, Color c, Vec2 towards = {0, 1});
    // Composites another image with its top-left corner at (x, y).
    void blit(const Image& src, int x, int y, float opacity = 1);

private:
    // Runs fn(x, y, px, py, d) over the pixels of the shape's box whose distance d is at most
    // `hi`. Pixels deeper than `lo` are passed an upper bound of their distance when `inside`
    // is set, else skipped.
    template <class F>
    void scan(const Shape& s, float lo, float hi, bool inside, F&& fn);
    void blend(int x, int y, Color c);
    Image& img_;
};

}  // namespace art
