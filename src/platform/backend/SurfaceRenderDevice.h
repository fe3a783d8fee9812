#pragma once
// The headless device: pixels blitted straight onto the offscreen surface. SDL's software
// renderer turns and scales every copy anew (scratch surfaces each time); here each texture's
// scaled or turned form is made once, run-length encoded, and blitted until its size or angle
// or tint changes. Triangles and translucent fills still go through the software renderer.
#include <list>
#include <unordered_map>
#include "SdlRenderDevice.h"

namespace eng {

class SurfaceRenderDevice : public SdlRenderDevice {
public:
    SurfaceRenderDevice(SDL_Renderer* software, SDL_Surface* target);  // owns the renderer only
    ~SurfaceRenderDevice() override;

    TextureId createTexture(Image img) override;
    void destroyTexture(TextureId t) override;
    void setClip(const Rect* r) override;
    void clear(Color c) override;
    void fillRect(const Rect& r, Color c) override;
    void drawTexture(TextureId t, const Rect& dst, const DrawStyle& style) override;
    void drawTriangles(TextureId t, const std::vector<Vertex>& v, Color tint) override;
    Image readPixels() override;

private:
    // Forms kept at once; sizes that change every frame (scale tweens) cycle through.
    static constexpr size_t kMaxForms = 512;
    static constexpr size_t kMaxPixels = size_t(4) << 20;
    struct Key {
        TextureId id;
        int w, h, angle10, flips;
        uint32_t tint;  // 0xAARRGGBB, baked into the form
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Form {
        Key key;
        SDL_Surface* surface;  // over `image`, or over the texture's own pixels
        Vec2 topLeft;
        size_t pixels;
        Image image;
    };
    const Form* form(const Key& k);
    const Form* keep(const Key& k, SDL_Surface* s, Vec2 topLeft, Image pixels);
    static SDL_Surface* borrow(const Image& img, bool opaque);
    static SDL_Surface* blending(SDL_Surface* s, bool opaque);
    void dropForm(std::list<Form>::iterator it);
    void applyClip();

    SDL_Surface* target_;
    std::unordered_map<TextureId, Image> sources_;
    std::list<Form> forms_;  // most recently used first
    std::unordered_map<Key, std::list<Form>::iterator, KeyHash> index_;
    size_t pixels_ = 0;
    bool clipped_ = false;
    SDL_Rect clip_{};
};

}  // namespace eng
