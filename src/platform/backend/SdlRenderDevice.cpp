// SPDX-License-Identifier: MIT
#include "SdlRenderDevice.h"
#include <atomic>
#include <cmath>
#include <cstring>
#include "../render/ArtCache.h"

namespace eng {

namespace {
// Draws through one SDL_Renderer: pictures become static textures filed under ids, and the drawing
// calls turn engine colours and rects into SDL's, setting the state they need first. Text takes
// another path: renderText() tries the art cache, else draws the line with the fonts, and returns
// an Image for the caller to use. Ids start at 1, so 0 can mean no texture. Colour and alpha mods
// stay on a texture between calls, so each textured draw sets them anew.
Uint8 byte(float v) { return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); }
std::atomic<long> g_linesRendered{0};

// Channels are clamped and rounded to the nearest step: 0.5 becomes 0.5 * 255 + 0.5 = 128.
SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

// The caller keeps `s`; a failed conversion gives an empty image.
Image toImage(SDL_Surface* s) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    Image img(argb->w, argb->h);
    SDL_LockSurface(argb);
    // Row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&img.at(0, y), static_cast<const Uint8*>(argb->pixels) + size_t(y) * argb->pitch,
                    size_t(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return img;
}
}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* r) : r_(r) {}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures go first: SDL_DestroyRenderer frees those it still has, which would leave these
    // pointers stale.
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r_);
}

int SdlRenderDevice::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return w;
}

int SdlRenderDevice::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return h;
}

TextureId SdlRenderDevice::createTexture(Image img) {
    if (img.empty()) return 0;
    const TextureId id = reserveTexture();
    // When the upload fails the reserved id is spent and not handed out again.
    return upload(id, img) ? id : 0;
}

// The id must have no texture yet, as the map entry is overwritten without destroying what it
// held.
bool SdlRenderDevice::upload(TextureId id, const Image& img) {
    SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (!t) return false;
    SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_[id] = t;
    return true;
}

void SdlRenderDevice::destroyTexture(TextureId id) {
    if (auto it = textures_.find(id); it != textures_.end()) {
        SDL_DestroyTexture(it->second);
        textures_.erase(it);
    }
}

void SdlRenderDevice::setClip(const Rect* r) {
    if (!r) {
        SDL_RenderSetClipRect(r_, nullptr);
        return;
    }
    // Rounded outwards so that partly covered pixels stay inside: x 10.4 and width 5.2 give
    // columns 10 up to 16, a width of 6.
    int x0 = int(std::floor(r->x)), y0 = int(std::floor(r->y));
    SDL_Rect c{x0, y0, int(std::ceil(r->x + r->w)) - x0, int(std::ceil(r->y + r->h)) - y0};
    SDL_RenderSetClipRect(r_, &c);
}

void SdlRenderDevice::clear(Color c) {
    SDL_Color k = sdlColor(c);
    SDL_SetRenderDrawColor(r_, k.r, k.g, k.b, 255);
    SDL_RenderClear(r_);
}

void SdlRenderDevice::fillRect(const Rect& r, Color c) {
    SDL_Color k = sdlColor(c);
    // At alpha 255 blending would give the same colour, so it is spared.
    SDL_SetRenderDrawBlendMode(r_, k.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, k.r, k.g, k.b, k.a);
    SDL_FRect f{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(r_, &f);
}

void SdlRenderDevice::drawTexture(TextureId id, const Rect& dst, const DrawStyle& s) {
    auto it = textures_.find(id);
    // An id that was destroyed, or reserved but not uploaded, draws nothing.
    if (it == textures_.end()) return;
    SDL_Texture* t = it->second;
    SDL_Color k = sdlColor(s.tint);
    SDL_SetTextureColorMod(t, k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(t, k.a);
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    int flip = (s.flipX ? SDL_FLIP_HORIZONTAL : 0) | (s.flipY ? SDL_FLIP_VERTICAL : 0);
    // The plain copy skips the software renderer's rotation scratch surfaces.
    if (s.angle == 0 && flip == 0)
        SDL_RenderCopyF(r_, t, nullptr, &d);
    else
        SDL_RenderCopyExF(r_, t, nullptr, &d, s.angle, nullptr, SDL_RendererFlip(flip));
}

void SdlRenderDevice::drawTriangles(TextureId id, const std::vector<Vertex>& v, Color tint) {
    if (v.empty()) return;
    SDL_Texture* t = nullptr;
    if (id) {
        auto it = textures_.find(id);
        if (it == textures_.end()) return;
        t = it->second;
        // The tint travels in the vertex colours here; a mod left by drawTexture() would multiply
        // it a second time.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    SDL_Color k = sdlColor(tint);
    std::vector<SDL_Vertex> sv(v.size());
    for (size_t i = 0; i < v.size(); ++i) sv[i] = {{v[i].position.x, v[i].position.y}, k, {v[i].uv.x, v[i].uv.y}};
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // Without indices, each three vertices in turn form a triangle.
    SDL_RenderGeometry(r_, t, sv.data(), int(sv.size()), nullptr, 0);
}

Image SdlRenderDevice::renderText(const std::string& utf8, int pixelSize, bool bold, Color c) {
    // The first frame's lines come from the art cache once a start has drawn them: shaping
    // and rasterising them is most of what a start's first frame does besides its pictures.
    const SDL_Color k = sdlColor(c);
    std::string name;
    Image img;
    // `name` stays empty when the cache is not asked, which also keeps the line from being stored
    // below.
    if (!utf8.empty() && ArtCache::takesEarly()) {
        // The separator keeps identity and text from running together; size, weight and colour
        // complete the key, since each changes the pixels.
        name = ArtCache::madeName("text", fonts_.identity() + '\x1f' + utf8,
                                  {pixelSize, bold ? 1 : 0, int(k.r), int(k.g), int(k.b), int(k.a)});
        if (ArtCache::loadEarly(name, img)) return img;
    }
    TTF_Font* f = fonts_.get(pixelSize, bold);
    if (!f) return {};
    // No face gives an empty image, but an empty or failed line keeps the font's height with zero
    // width.
    if (utf8.empty()) return Image(0, fonts_.height(f));
    SDL_Surface* s = fonts_.render(f, utf8, k);
    if (!s) return Image(0, fonts_.height(f));
    img = toImage(s);
    SDL_FreeSurface(s);
    ++g_linesRendered;
    if (!name.empty()) ArtCache::storeEarly(name, img);
    return img;
}

long SdlRenderDevice::linesRendered() { return g_linesRendered; }

// Must run before present(): SDL does not promise the back buffer's contents afterwards.
Image SdlRenderDevice::readPixels() {
    Image img(width(), height());
    if (img.empty()) return img;
    SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), img.width * 4);
    for (auto& p : img.pixels) p |= 0xFF000000u;  // the screen is opaque
    return img;
}

void SdlRenderDevice::present() { SDL_RenderPresent(r_); }

}  // namespace eng
