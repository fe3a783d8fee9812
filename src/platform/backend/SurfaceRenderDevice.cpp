// SPDX-License-Identifier: MIT
#include "SurfaceRenderDevice.h"
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include "../render/ArtCache.h"

namespace eng {

namespace {
std::atomic<long> g_resampled{0};

Uint8 byte(float v) { return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); }

std::shared_ptr<const Coverage> solid() {
    static const auto all = std::make_shared<const Coverage>(Coverage{true, {}, {}});
    return all;
}

// The coverage of a picture whose solid pixels a translucent tint made partly clear: every run
// is mixed. A faint pixel the tint cleared is mixed too, which leaves what is under it as it was.
std::shared_ptr<const Coverage> mixedEverywhere(const Coverage& c, int width, int height) {
    Coverage m;
    if (c.opaque) {
        for (int y = 0; y < height; ++y) {
            m.rowRuns.push_back(uint32_t(y));
            m.runs.push_back({0, width, 0});
        }
        m.rowRuns.push_back(uint32_t(height));
    } else {
        m.rowRuns = c.rowRuns;
        m.runs = c.runs;
        for (Coverage::Run& r : m.runs) r.solid = 0;
    }
    return std::make_shared<const Coverage>(std::move(m));
}

// What the art cache read with the pixels, or worked out now.
std::shared_ptr<const Coverage> coverageOf(const Image& img) {
    if (img.coverage) return img.coverage;
    return std::make_shared<const Coverage>(Coverage::of(img.pixels.data(), img.width, img.height));
}
}  // namespace

size_t SurfaceRenderDevice::KeyHash::operator()(const Key& k) const {
    size_t h = k.id;
    for (unsigned v : {unsigned(k.w), unsigned(k.h), unsigned(k.angle10), unsigned(k.flips), k.tint})
        h = h * 1000003u ^ v;
    return h;
}

SurfaceRenderDevice::SurfaceRenderDevice(SDL_Renderer* software, SDL_Surface* target)
    : SdlRenderDevice(software), target_(target) {}

SurfaceRenderDevice::~SurfaceRenderDevice() = default;

TextureId SurfaceRenderDevice::createTexture(Image img) {
    if (img.empty()) return 0;
    // The software renderer gets its own copy only if the texture is ever drawn as triangles.
    const TextureId id = reserveTexture();
    sources_[id] = std::move(img);
    return id;
}

void SurfaceRenderDevice::nameTexture(TextureId id, const std::string& name) { names_[id] = name; }

void SurfaceRenderDevice::destroyTexture(TextureId id) {
    for (auto it = forms_.begin(); it != forms_.end();) {
        auto next = std::next(it);
        if (it->key.id == id) dropForm(it);
        it = next;
    }
    SdlRenderDevice::destroyTexture(id);
    sources_.erase(id);
    names_.erase(id);
}

void SurfaceRenderDevice::dropForm(std::list<Form>::iterator it) {
    pixels_ -= size_t(it->width) * size_t(it->height);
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
    const bool ownSize = k.angle10 == 0 && k.flips == 0 && k.w == img.width && k.h == img.height;
    // Drawn at its own size, untinted (backgrounds are made to fit the screen): the source's
    // own pixels. Its forms go before it does.
    if (ownSize && k.tint == 0xFFFFFFFFu) return keep(k, {-float(k.w) / 2, -float(k.h) / 2}, {}, &img);
    // Tinted at its own size (a text's shadows): a copy to tint, nothing to resample.
    Resampled r = ownSize ? Resampled{img, {-float(k.w) / 2, -float(k.h) / 2}, false} : resampled(k, img);
    if (r.image.empty()) return nullptr;
    if (k.tint != 0xFFFFFFFFu) {
        const uint16_t ta = k.tint >> 24, tr = k.tint >> 16 & 0xFF, tg = k.tint >> 8 & 0xFF, tb = k.tint & 0xFF;
        // (v * t + 127) / 255 byte by byte in 16 bits, which the compiler does many at a time:
        // u / 255 is (u + 1 + (u >> 8)) >> 8 for every u up to 255 * 255 + 127.
        auto times = [](uint8_t v, uint16_t t) {
            const uint16_t u = uint16_t(v * t + 127);
            return uint8_t((u + 1 + (u >> 8)) >> 8);
        };
        uint8_t* const bytes = reinterpret_cast<uint8_t*>(r.image.pixels.data());
        const size_t count = r.image.pixels.size();
        for (size_t i = 0; i < count; ++i) {
            uint8_t* p = bytes + 4 * i;  // blue, green, red, alpha
            p[0] = times(p[0], tb);
            p[1] = times(p[1], tg);
            p[2] = times(p[2], tr);
            p[3] = times(p[3], ta);
        }
        // An opaque tint changes no pixel from clear, solid or partly clear to another.
        if (ta != 255 && r.image.coverage)
            r.image.coverage = mixedEverywhere(*r.image.coverage, r.image.width, r.image.height);
        r.opaque = r.opaque && ta == 255;
    }
    // Resampling found out whether every pixel is solid; no need to look again.
    if (r.opaque && !r.image.coverage) r.image.coverage = solid();
    return keep(k, r.topLeft, std::move(r.image));
}

// The texture's picture scaled, turned or flipped. An art-code sprite's, on the first frame, is
// read from the art cache when a run (or the build) has kept it, and kept otherwise: a large
// panel stretched, or a turned die, costs more to make than to read.
Resampled SurfaceRenderDevice::resampled(const Key& k, const Image& source) {
    std::string name;
    if (auto it = names_.find(k.id); it != names_.end() && ArtCache::takesEarly()) {
        name = ArtCache::madeName("form", it->second, {k.w, k.h, k.angle10, k.flips});
        Resampled kept;
        if (ArtCache::loadEarly(name, kept.image)) {
            kept.topLeft = {-float(kept.image.width) / 2, -float(kept.image.height) / 2};
            return kept;
        }
    }
    Resampled r = resample(source, float(k.w), float(k.h), float(k.angle10) / 10, k.flips & 1, k.flips & 2);
    ++g_resampled;
    if (!name.empty() && !r.image.empty()) ArtCache::storeEarly(name, r.image);
    return r;
}

long SurfaceRenderDevice::resampledForms() { return g_resampled; }

// A form over its own pixels, or over the texture's source (`borrowed`) when drawn as it is.
const SurfaceRenderDevice::Form* SurfaceRenderDevice::keep(const Key& k, Vec2 topLeft, Image own,
                                                           const Image* borrowed) {
    const Image& shown = borrowed ? *borrowed : own;
    const int w = shown.width, h = shown.height;
    const size_t px = size_t(w) * size_t(h);
    while (!forms_.empty() && (forms_.size() >= kMaxForms || pixels_ + px > kMaxPixels))
        dropForm(std::prev(forms_.end()));
    std::shared_ptr<const Coverage> coverage = coverageOf(shown);
    forms_.push_front({k, nullptr, w, h, topLeft, std::move(own), std::move(coverage)});
    Form& f = forms_.front();
    f.pixels = borrowed ? borrowed->pixels.data() : f.image.pixels.data();
    index_[k] = forms_.begin();
    pixels_ += px;
    return &f;
}

void SurfaceRenderDevice::applyClip() { SDL_SetClipRect(target_, clipped_ ? &clip_ : nullptr); }

SDL_Rect SurfaceRenderDevice::drawable() const {
    SDL_Rect box{0, 0, target_->w, target_->h};
    if (clipped_) SDL_IntersectRect(&box, &clip_, &box);
    return box;
}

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
        blendRect(r, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        return;
    }
    int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
    SDL_Rect box{x0, y0, int(std::lround(r.x + r.w)) - x0, int(std::lround(r.y + r.h)) - y0};
    applyClip();
    SDL_FillRect(target_, &box, SDL_MapRGB(target_->format, byte(c.r), byte(c.g), byte(c.b)));
}

// A translucent fill (the shade behind a panel) blended as SDL's software renderer blends it,
// the rect cut the same way, without its work for every pixel: each channel becomes
// x * (255 - alpha) / 255, rounded down, plus the colour's share, the same everywhere.
void SurfaceRenderDevice::blendRect(const Rect& r, unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    SDL_Rect box{int(r.x), int(r.y), std::max(int(r.w), 1), std::max(int(r.h), 1)};
    const SDL_Rect bounds = drawable();
    if (!SDL_IntersectRect(&box, &bounds, &box)) return;
    auto mul = [](unsigned x, unsigned y) { return uint8_t(x * y / 255); };
    const uint16_t keep = uint16_t(255 - alpha);
    // The colour's share of each channel.
    const uint8_t sb = mul(blue, alpha), sg = mul(green, alpha), sr = mul(red, alpha), sa = uint8_t(alpha);
    // t / 255 rounded down is (t + 1 + (t >> 8)) >> 8 for every t up to 255 * 255: byte by byte
    // in 16 bits, which the compiler does many at a time.
    auto kept = [keep](uint8_t v) {
        const uint16_t t = uint16_t(v * keep);
        return uint8_t((t + 1 + (t >> 8)) >> 8);
    };
    // Copied out, or the compiler must assume a pixel written may be the rect itself.
    const int top = box.y, bottom = box.y + box.h, left = box.x, width = box.w, pitch = target_->pitch;
    Uint8* const pixels = static_cast<Uint8*>(target_->pixels);
    for (int y = top; y < bottom; ++y) {
        uint8_t* row = pixels + size_t(y) * size_t(pitch) + size_t(left) * 4;
        // No channel passes 255: what is kept and the colour's share add up to at most 255.
        for (int x = 0; x < width; ++x) {
            uint8_t* p = row + 4 * x;  // blue, green, red, alpha
            p[0] = uint8_t(kept(p[0]) + sb);
            p[1] = uint8_t(kept(p[1]) + sg);
            p[2] = uint8_t(kept(p[2]) + sr);
            p[3] = uint8_t(kept(p[3]) + sa);
        }
    }
}

void SurfaceRenderDevice::drawTexture(TextureId id, const Rect& dst, const DrawStyle& s) {
    uint32_t tint = uint32_t(byte(s.tint.a)) << 24 | uint32_t(byte(s.tint.r)) << 16 | uint32_t(byte(s.tint.g)) << 8 |
                    byte(s.tint.b);
    if (tint >> 24 == 0) return;
    int angle10 = int(std::lround(std::fmod(s.angle, 360.f) * 10));
    if (angle10 < 0) angle10 += 3600;
    Key k{id,
          std::max(1, int(std::lround(dst.w))),
          std::max(1, int(std::lround(dst.h))),
          angle10 % 3600,
          (s.flipX ? 1 : 0) | (s.flipY ? 2 : 0),
          tint};
    const Form* f = form(k);
    if (!f) return;
    blit(*f, int(std::floor(dst.x + dst.w / 2 + f->topLeft.x + 0.5f)),
         int(std::floor(dst.y + dst.h / 2 + f->topLeft.y + 0.5f)));
}

// Straight alpha over the target, run by run: clear pixels skipped, solid ones copied, the
// rest mixed as SDL's run-length blits mix them, so frames look as they always did.
void SurfaceRenderDevice::blit(const Form& f, int x, int y) {
    const SDL_Rect box = drawable();
    // The part of the form inside the box, in the form's own columns and rows.
    const int c0 = std::max(0, box.x - x), c1 = std::min(f.width, box.x + box.w - x);
    const int r0 = std::max(0, box.y - y), r1 = std::min(f.height, box.y + box.h - y);
    if (c0 >= c1 || r0 >= r1) return;
    for (int row = r0; row < r1; ++row) {
        const uint32_t* src = f.pixels + size_t(row) * size_t(f.width);
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(target_->pixels) +
                                                size_t(row + y) * size_t(target_->pitch)) +
                    x;
        const Coverage& cover = *f.coverage;
        if (cover.opaque) {
            std::memcpy(dst + c0, src + c0, size_t(c1 - c0) * 4);
            continue;
        }
        for (uint32_t i = cover.rowRuns[size_t(row)]; i < cover.rowRuns[size_t(row) + 1]; ++i) {
            const Coverage::Run& run = cover.runs[i];
            const int from = std::max(run.from, c0), to = std::min(run.to, c1);
            if (from >= to) continue;
            if (run.solid) {
                std::memcpy(dst + from, src + from, size_t(to - from) * 4);
                continue;
            }
            for (int c = from; c < to; ++c) {
                const uint32_t s = src[c], alpha = s >> 24, d = dst[c];
                const uint32_t rb = ((d & 0xFF00FF) + (((s & 0xFF00FF) - (d & 0xFF00FF)) * alpha >> 8)) & 0xFF00FF;
                const uint32_t g = ((d & 0xFF00) + (((s & 0xFF00) - (d & 0xFF00)) * alpha >> 8)) & 0xFF00;
                dst[c] = (d & 0xFF000000u) | rb | g;
            }
        }
    }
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
