// SPDX-License-Identifier: MIT
#pragma once
// What the renderer draws with: textures made from images, textured or solid quads and
// triangles, a clip rect, text rasterised by the platform, read-back and present. The backend
// implements it over SDL_Renderer; nothing above the backend sees SDL.
#include <cstdint>
#include <string>
#include <vector>
#include "../core/Math.h"
#include "Image.h"
#include "Screen.h"
#include "TextCache.h"

namespace eng {

using TextureId = uint32_t;  // 0: none

struct DrawStyle {
    float angle = 0;  // degrees, clockwise on screen, about the rect's centre
    bool flipX = false, flipY = false;
    Color tint;  // multiplies the texture's colour and alpha
};

struct Vertex {
    Vec2 position;  // output pixels
    Vec2 uv;        // 0..1 across the texture
};

class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    virtual int width() const = 0;  // output pixels
    virtual int height() const = 0;
    // Differs between devices, so a texture id cached on a sprite is known to be this device's.
    uint64_t generation() const { return generation_; }

    // The device may keep `img` itself rather than copy it.
    virtual TextureId createTexture(Image img) = 0;
    // The texture holds the art code's sprite `name`: a device that scales or turns pictures
    // itself may keep what it makes of it on disk under that name.
    virtual void nameTexture(TextureId, const std::string& name) {}
    virtual void destroyTexture(TextureId t) = 0;

    virtual void setClip(const Rect* r) = 0;  // null: the whole output
    // The whole output in one opaque colour, whatever the clip. A GPU clears without running a
    // shader, where a filled rect would compile one more on the first frame.
    virtual void clear(Color c) = 0;
    virtual void fillRect(const Rect& r, Color c) = 0;
    virtual void drawTexture(TextureId t, const Rect& dst, const DrawStyle& style) = 0;
    // Triangles (three vertices each); texture 0 fills them with the tint.
    virtual void drawTriangles(TextureId t, const std::vector<Vertex>& v, Color tint) = 0;

    // One line of UTF-8 text in the given colour; width 0 (and the line's height) when empty.
    virtual Image renderText(const std::string& utf8, int pixelSize, bool bold, Color c) = 0;
    // The same line as a texture, cached (least recently used go first).
    const TextTexture& text(const std::string& utf8, int pixelSize, bool bold, Color c) {
        return text_.get(*this, utf8, pixelSize, bold, c);
    }

    virtual Image readPixels() = 0;  // opaque 0xAARRGGBB, top row first
    virtual void present() = 0;

private:
    uint64_t generation_;
    TextCache text_;
};

}  // namespace eng
