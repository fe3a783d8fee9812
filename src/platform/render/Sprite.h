// SPDX-License-Identifier: MIT
#pragma once
// A picture the renderer can draw: pixels, a name, and how many pixels make one world unit.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Image.h"

namespace eng {

struct Sprite {
    std::string name;
    // The size is known from the start, so screens can lay it out; the pixels only once it is
    // painted (a screen draws it, or the warm-up prepares it), and they go again once a
    // renderer holds its own copy.
    Image image;
    float pixelsPerUnit = 100;
    // Painted by the game's art code (`Sprites::define`): the same pixels for a name in every
    // run of a build, so what is made from them may be kept on disk by that name.
    bool fromArtCode = false;
    // The renderer's texture for it, uploaded on first draw (0: not yet).
    mutable uint32_t texture = 0;
    mutable uint64_t textureGeneration = 0;
    float worldWidth() const { return image.width / pixelsPerUnit; }
    float worldHeight() const { return image.height / pixelsPerUnit; }
};

using SpritePtr = std::shared_ptr<Sprite>;

// Every sprite of the game, by name. A defined sprite is painted the first time it is drawn
// (or by `warm`, in the background), not when a screen asks for it.
class Sprites {
public:
    static SpritePtr get(const std::string& name);  // null when unknown; not painted yet
    static SpritePtr add(const std::string& name, Image image, float pixelsPerUnit = 100);
    // `draw` paints a picture of `width` x `height` pixels, the size screens lay out with.
    static void define(const std::string& name, int width, int height, std::function<Image()> draw,
                       float pixelsPerUnit = 100);
    static bool has(const std::string& name);
    static std::vector<std::string> names();

    // Paints the sprite's pixels if it has none (again, if they were let go).
    static void paint(const Sprite& s);
    // Paints the sprite if need be and hands its pixels over (to a renderer, which keeps them) in
    // one step, so the warm-up cannot let them go in between: the sprite lets them go and paints
    // them again if they are needed again. One that cannot be painted again (added with its
    // pixels, or made outside the table) keeps its own and hands over a copy.
    static Image paintAndTake(const Sprite& s);
    // Runs between the painting and the taking, the table's lock held (tests only: the point
    // where another thread once could let the pixels go).
    static std::function<void(const Sprite&)> betweenPaintAndTake;
    // Lets go of the pixels of every sprite no live screen holds.
    static void releaseUnused();
    // Lets go of every painted picture that can be painted again, held or not: a program that
    // starts over paints as a fresh one would.
    static void forgetPainted();
    // Pictures painted since the start (not those read back from the art cache).
    static long paintings();
    // Paints every defined sprite once, one at a time, letting go of each picture as soon as it
    // is made: with the art cache open, this fills it (the art a build ships with).
    static void paintAll();

    // Paints, on a background thread, what the live screens hold but have not shown yet (into
    // the art cache, when it is open, rather than memory).
    static void warm();
    static void stopWarming();
    // What the warm-up does with a sprite it has painted: with the art cache open, its pixels go
    // (they are on disk) until it is shown.
    static void putAway(const Sprite& s);
};

}  // namespace eng
