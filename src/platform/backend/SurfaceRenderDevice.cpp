#include "SurfaceRenderDevice.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include "../render/Resample.h"

namespace eng {

namespace {
Uint8 byte(float v) { return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); }
}  // namespace

size_t SurfaceRenderDevice::KeyHash::operator()(const Key& k) const {
    size_t h = k.id;
    for (unsigned v : {unsigned(k.w), unsigned(k.h), unsigned(k.angle10), unsigned(k.flips), k.tint}) h = h * 1000003u ^ v;
    return h;
}

SurfaceRenderDevice::SurfaceRenderDevice(SDL_Renderer* software, SDL_Surface* target)
    : SdlRenderDevice(software), target_(target) {}

SurfaceRenderDevice::~SurfaceRenderDevice() {
    for (auto& f : forms_) SDL_FreeSurface(f.surface);
}

TextureId SurfaceRenderDevice::createTexture(Image img) {
    if (img.empty()) return 0;
    // The software renderer gets its own copy only if the texture is ever drawn as triangles.
    const TextureId id = reserveTexture();
    sources_[id] = std::move(img);
    return id;
}

void SurfaceRenderDevice::destroyTexture(TextureId id) {
    for (auto it = forms_.begin(); it != forms_.end();) {
        auto next = std::next(it);
        if (it->key.id == id) dropForm(it);
        it = next;
    }
    SdlRenderDevice::destroyTexture(id);
    sources_.erase(id);
}

void SurfaceRenderDevice::dropForm(std::list<Form>::iterator it) {
    SDL_FreeSurface(it->surface);
    pixels_ -= it->pixels;
    index_.erase(it->key);
    forms_.erase(it);
}

const SurfaceRenderDevice::Form* SurfaceRenderDevice::form(const Key& k) {
    if (auto it = index_.find(k); it != index_.end()) {
        forms_.splice(forms_.begin(), forms_, it->second);
        return &*it->second;
    }
    auto src = sources_.find(k.id);
    if (src == sources_.end()) return nullptr;
    const Image& img = src->second;
    // Drawn at its own size, untinted (backgrounds are made to fit the screen): the source's
    // own pixels. Its forms go before it does.
    if (k.angle10 == 0 && k.flips == 0 && k.tint == 0xFFFFFFFFu && k.w == img.width && k.h == img.height) {
        const bool opaque = std::all_of(img.pixels.begin(), img.pixels.end(), [](uint32_t p) { return p >> 24 == 0xFF; });
        return keep(k, borrow(img, opaque), {-float(k.w) / 2, -float(k.h) / 2}, {});
    }
    Resampled r = resample(img, float(k.w), float(k.h), float(k.angle10) / 10, k.flips & 1, k.flips & 2);
    if (r.image.empty()) return nullptr;
    if (k.tint != 0xFFFFFFFFu) {
        uint32_t ta = k.tint >> 24, tr = k.tint >> 16 & 0xFF, tg = k.tint >> 8 & 0xFF, tb = k.tint & 0xFF;
        auto mul = [](uint32_t a, uint32_t b) { return (a * b + 127) / 255; };
        for (auto& p : r.image.pixels)
            p = mul(p >> 24, ta) << 24 | mul(p >> 16 & 0xFF, tr) << 16 | mul(p >> 8 & 0xFF, tg) << 8 | mul(p & 0xFF, tb);
        r.opaque = r.opaque && ta == 255;
    }
    SDL_Surface* s = borrow(r.image, r.opaque);
    return keep(k, s, r.topLeft, std::move(r.image));
}

// A surface over the image's own pixels, not a copy: the image outlives it.
SDL_Surface* SurfaceRenderDevice::borrow(const Image& img, bool opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(img.pixels.data()), img.width, img.height,
                                                        32, img.width * 4, SDL_PIXELFORMAT_ARGB8888);
    return s ? blending(s, opaque) : nullptr;
}

SDL_Surface* SurfaceRenderDevice::blending(SDL_Surface* s, bool opaque) {
    if (opaque) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    } else {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceRLE(s, 1);  // runs of clear and solid pixels blit as skips and copies
    }
    return s;
}

const SurfaceRenderDevice::Form* SurfaceRenderDevice::keep(const Key& k, SDL_Surface* s, Vec2 topLeft, Image pixels) {
    if (!s) return nullptr;
    size_t px = size_t(s->w) * s->h;
    while (!forms_.empty() && (forms_.size() >= kMaxForms || pixels_ + px > kMaxPixels)) dropForm(std::prev(forms_.end()));
    forms_.push_front({k, s, topLeft, px, std::move(pixels)});
    index_[k] = forms_.begin();
    pixels_ += px;
    return &forms_.front();
}

void SurfaceRenderDevice::applyClip() { SDL_SetClipRect(target_, clipped_ ? &clip_ : nullptr); }

void SurfaceRenderDevice::setClip(const Rect* r) {
    SdlRenderDevice::setClip(r);
    clipped_ = r != nullptr;
    if (r) {
        int x0 = int(std::floor(r->x)), y0 = int(std::floor(r->y));
        clip_ = {x0, y0, int(std::ceil(r->x + r->w)) - x0, int(std::ceil(r->y + r->h)) - y0};
    }
}

void SurfaceRenderDevice::clear(Color c) {
    SDL_SetClipRect(target_, nullptr);
    SDL_FillRect(target_, nullptr, SDL_MapRGB(target_->format, byte(c.r), byte(c.g), byte(c.b)));
}

void SurfaceRenderDevice::fillRect(const Rect& r, Color c) {
    if (byte(c.a) != 255) {
        SdlRenderDevice::fillRect(r, c);
        SDL_RenderFlush(sdl());
        return;
    }
    int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    SDL_Rect box{x0, y0, int(std::lround(r.x + r.w)) - x0, int(std::lround(r.y + r.h)) - y0};
    applyClip();
    SDL_FillRect(target_, &box, SDL_MapRGB(target_->format, byte(c.r), byte(c.g), byte(c.b)));
}

void SurfaceRenderDevice::drawTexture(TextureId id, const Rect& dst, const DrawStyle& s) {
    uint32_t tint = uint32_t(byte(s.tint.a)) << 24 | uint32_t(byte(s.tint.r)) << 16 | uint32_t(byte(s.tint.g)) << 8 |
                    byte(s.tint.b);
    if (tint >> 24 == 0) return;
    int angle10 = int(std::lround(std::fmod(s.angle, 360.f) * 10));
    if (angle10 < 0) angle10 += 3600;
    Key k{id, std::max(1, int(std::lround(dst.w))), std::max(1, int(std::lround(dst.h))), angle10 % 3600,
          (s.flipX ? 1 : 0) | (s.flipY ? 2 : 0), tint};
    const Form* f = form(k);
    if (!f) return;
    SDL_Rect at{int(std::floor(dst.x + dst.w / 2 + f->topLeft.x + 0.5f)),
                int(std::floor(dst.y + dst.h / 2 + f->topLeft.y + 0.5f)), 0, 0};
    applyClip();
    SDL_BlitSurface(f->surface, nullptr, target_, &at);
}

void SurfaceRenderDevice::drawTriangles(TextureId t, const std::vector<Vertex>& v, Color tint) {
    if (t && !hasSdlTexture(t)) {
        auto src = sources_.find(t);
        if (src == sources_.end() || !upload(t, src->second)) return;
    }
    SdlRenderDevice::drawTriangles(t, v, tint);
    SDL_RenderFlush(sdl());
}

Image SurfaceRenderDevice::readPixels() {
    SDL_RenderFlush(sdl());
    Image img(target_->w, target_->h);
    SDL_LockSurface(target_);
    for (int y = 0; y < target_->h; ++y)
        std::memcpy(&img.at(0, y), static_cast<const Uint8*>(target_->pixels) + size_t(y) * target_->pitch,
                    size_t(target_->w) * 4);
    SDL_UnlockSurface(target_);
    for (auto& p : img.pixels) p |= 0xFF000000u;
    return img;
}

}  // namespace eng
