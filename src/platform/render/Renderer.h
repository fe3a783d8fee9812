// SPDX-License-Identifier: MIT
#pragma once
// Draws the current world through a RenderDevice: letterbox and camera background, then the
// sprites and world texts by sorting order, then each canvas's images and texts in hierarchy
// order, then the overlays (toasts, notifications) that sit above the game.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include "RenderDevice.h"
#include "Sprite.h"

namespace eng {

class GameObject;
class SpriteRenderer;
class TextMesh;
class Canvas;
class UIImage;
class UIText;
class RawImage;

class Renderer {
public:
    using Overlay = std::function<void(RenderDevice&)>;

    explicit Renderer(RenderDevice& device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame: the world, the game's capture requests answered with it, the overlays, present.
    void drawFrame();
    // The world alone into the back buffer, not presented.
    void render();
    void drawOverlays();
    // Overlays drawn over every frame of every renderer, in the order added.
    static void addOverlay(Overlay fn);
    // A UI image's tint from the layers above (a button's pressed or disabled colour): the input
    // layer installs it; without it images draw in their own colour.
    using ImageTint = Color (*)(const GameObject&);
    static void tintImagesBy(ImageTint tint);

    RenderDevice& device() { return d_; }
    // The sprite's texture on this device, painted and uploaded on first use.
    TextureId textureOf(const SpritePtr& s);
    // The size a text is drawn at, in output pixels (the em of its font).
    static float textPixels(const TextMesh& t);
    static float textPixels(const UIText& t);
    // Lets go of the textures and pixels of the sprites no live screen holds.
    void dropUnused();

private:
    struct Quad {
        Vec2 centre;
        float w = 0, h = 0;  // output pixels; negative mirrors
        float angle = 0;     // degrees clockwise on screen
    };
    // Screen's world and canvas mappings are affine: taken once a frame, not looked up per sprite.
    struct Mapping {
        Vec2 worldOrigin, canvasOrigin;
        float worldPixels = 1, canvasScale = 1;
        Vec2 world(Vec3 p) const { return {worldOrigin.x + p.x * worldPixels, worldOrigin.y - p.y * worldPixels}; }
        Vec2 canvas(Vec3 p) const { return {canvasOrigin.x + p.x * canvasScale, canvasOrigin.y - p.y * canvasScale}; }
    };
    Quad uiQuad(const GameObject& o) const;
    void drawSprite(const SpriteRenderer& r);
    void drawTextMesh(const TextMesh& t);
    void drawCanvas(const Canvas& c, const GameObject& o);
    void drawImage(const GameObject& o, const UIImage& img);
    void drawRaw(const GameObject& o, const RawImage& raw);
    void drawUIText(const GameObject& o, const UIText& t);
    void drawQuad(TextureId tex, const Quad& q, Color tint);
    void drawFilled(TextureId tex, const Quad& q, const UIImage& img, Color tint);
    void drawLines(const std::string& text, int px, bool bold, Color color, Vec2 centre, float rectW, int align,
                   float angle, float shadow);

    RenderDevice& d_;
    Mapping map_;
    struct Upload {
        std::weak_ptr<Sprite> sprite;
        TextureId id;
    };
    std::unordered_map<const Sprite*, Upload> uploads_;
    std::string screen_;  // the scene of the last frame drawn
};

}  // namespace eng
