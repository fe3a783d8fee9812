// SPDX-License-Identifier: MIT
#pragma once
// The headless device: pixels blitted straight onto the offscreen surface. SDL's software
// renderer turns and scales every copy anew (scratch surfaces each time); here each texture's
// scaled or turned form is made once and blitted until its size or angle or tint changes.
// Triangles still go through the software renderer.
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>
#include "../render/Coverage.h"
#include "../render/Resample.h"
#include "SdlRenderDevice.h"

namespace eng {

class SurfaceRenderDevice : public SdlRenderDevice {
public:
    SurfaceRenderDevice(SDL_Renderer* software, SDL_Surface* target);  // owns the renderer only
    ~SurfaceRenderDevice() override;

    TextureId createTexture(Image img) override;
    void nameTexture(TextureId t, const std::string& name) override;
    void destroyTexture(TextureId t) override;
    void setClip(const Rect* r) override;
    void clear(Color c) override;
    void fillRect(const Rect& r, Color c) override;
    void drawTexture(TextureId t, const Rect& dst, const DrawStyle& style) override;
    void drawTriangles(TextureId t, const std::vector<Vertex>& v, Color tint) override;
    Image readPixels() override;
    // Forms scaled or turned since the start (not those read from the art cache).
    static long resampledForms();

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
        const uint32_t* pixels;  // `image`'s, or the texture's own when drawn as it is
        int width, height;
        Vec2 topLeft;
        Image image;
        std::shared_ptr<const Coverage> coverage;
    };
    const Form* form(const Key& k);
    const Form* keep(const Key& k, Vec2 topLeft, Image own, const Image* borrowed = nullptr);
    Resampled resampled(const Key& k, const Image& source);
    void dropForm(std::list<Form>::iterator it);
    void applyClip();
    SDL_Rect drawable() const;  // the target, cut by the clip
    void blit(const Form& f, int x, int y);
    void blendRect(const Rect& r, unsigned red, unsigned green, unsigned blue, unsigned alpha);

    SDL_Surface* target_;
    std::unordered_map<TextureId, Image> sources_;
    std::unordered_map<TextureId, std::string> names_;  // of the art code's sprites
    std::list<Form> forms_;                             // most recently used first
    std::unordered_map<Key, std::list<Form>::iterator, KeyHash> index_;
    size_t pixels_ = 0;
    bool clipped_ = false;
    SDL_Rect clip_{};
};

}  // namespace eng
