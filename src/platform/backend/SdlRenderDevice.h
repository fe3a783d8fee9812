// SPDX-License-Identifier: MIT
#pragma once
// The render device over one SDL_Renderer: a window's or a software one on a surface.
#include <SDL.h>
#include <unordered_map>
#include "../render/RenderDevice.h"
#include "Fonts.h"

namespace eng {

class SdlRenderDevice : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* r);  // takes ownership
    ~SdlRenderDevice() override;

    int width() const override;
    int height() const override;
    TextureId createTexture(Image img) override;
    void destroyTexture(TextureId t) override;
    void setClip(const Rect* r) override;
    void clear(Color c) override;
    void fillRect(const Rect& r, Color c) override;
    void drawTexture(TextureId t, const Rect& dst, const DrawStyle& style) override;
    void drawTriangles(TextureId t, const std::vector<Vertex>& v, Color tint) override;
    Image renderText(const std::string& utf8, int pixelSize, bool bold, Color c) override;
    Image readPixels() override;
    void present() override;

    SDL_Renderer* sdl() const { return r_; }
    // Text lines shaped and rasterised since the start (not those read from the art cache).
    static long linesRendered();

protected:
    // For a device that draws most textures from its own copy: an id with no SDL texture yet,
    // and the SDL texture given to it once it is needed.
    TextureId reserveTexture() { return next_++; }
    bool hasSdlTexture(TextureId id) const { return textures_.count(id) > 0; }
    bool upload(TextureId id, const Image& img);

private:
    SDL_Renderer* r_;
    Fonts fonts_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId next_ = 1;
};

}  // namespace eng
