#pragma once
// A picture the renderer can draw: pixels, a name, and how many pixels make one world unit.
#include <functional>
#include <memory>
#include <string>
#include "Image.h"

namespace eng {

struct Sprite {
    std::string name;
    Image image;
    float pixelsPerUnit = 100;
    // The renderer's texture for it, uploaded on first draw (0: not yet).
    mutable uint32_t texture = 0;
    mutable uint64_t textureGeneration = 0;
    float worldWidth() const { return image.width / pixelsPerUnit; }
    float worldHeight() const { return image.height / pixelsPerUnit; }
};

using SpritePtr = std::shared_ptr<Sprite>;

// Every sprite of the game, by name. A defined sprite is drawn the first time it is asked for
// (or by `warm`, in the background), then cached.
class Sprites {
public:
    static SpritePtr get(const std::string& name);  // null when unknown
    static SpritePtr add(const std::string& name, Image image, float pixelsPerUnit = 100);
    static void define(const std::string& name, std::function<Image()> draw, float pixelsPerUnit = 100);
    static bool has(const std::string& name);
    // Draws every sprite not drawn yet on a background thread; `stopWarming` ends that early.
    static void warm();
    static void stopWarming();
};

}  // namespace eng
