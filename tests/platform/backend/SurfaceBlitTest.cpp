// SPDX-License-Identifier: MIT
// The headless device's blit and translucent fill, set against SDL's own: a picture with clear,
// solid and partly clear pixels drawn at its own size (whole, hanging over each edge, cut by a
// clip, wholly outside), and shades of several strengths, must leave the target exactly as SDL
// leaves it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include "platform/backend/SurfaceRenderDevice.h"

namespace {

constexpr int kW = 64, kH = 48;

// Every kind of pixel, mixed in short and long runs, and one wholly clear row.
eng::Image picture(bool opaque) {
    eng::Image img(21, 15);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint32_t h = uint32_t(x * 73 + y * 151) * 2654435761u;
            uint32_t a = (h >> 8) & 0xFF;
            if (x < 4 || (x + y) % 9 == 0) a = 0;
            if (x > 14 || y % 5 == 0) a = 0xFF;
            if (y == 7 || opaque) a = y == 7 && !opaque ? 0 : 0xFF;
            img.at(x, y) = a << 24 | (h & 0xFFFFFF);
        }
    return img;
}

SDL_Surface* backdrop() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<uint32_t*>(s->pixels);
    for (int i = 0; i < kW * kH; ++i) p[i] = 0xFF000000u | (uint32_t(i) * 2246822519u >> 8);
    return s;
}

}  // namespace

TEST(SurfaceBlitTest, LeavesTheTargetAsSdlsRunLengthBlitDoes) {
    const struct {
        const char* what;
        int x, y;
        SDL_Rect clip;  // w == 0: none
    } cases[] = {
        {"inside", 20, 16, {}},
        {"over the left edge", -9, 10, {}},
        {"over the right edge", 55, 30, {}},
        {"over the top edge", 12, -8, {}},
        {"over the bottom edge", 30, 40, {}},
        {"over a corner", -5, -6, {}},
        {"cut by a clip", 20, 16, {24, 18, 9, 7}},
        {"wholly outside", 70, 10, {}},
        {"outside the clip", 20, 16, {0, 0, 10, 10}},
    };
    for (bool opaque : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (opaque ? ", opaque" : ", with clear pixels"));
            const eng::Image pic = picture(opaque);
            SDL_Surface* target = backdrop();
            SDL_Surface* expected = backdrop();
            {
                eng::SurfaceRenderDevice device(SDL_CreateSoftwareRenderer(target), target);
                const eng::TextureId id = device.createTexture(pic);
                const eng::Rect clip{float(c.clip.x), float(c.clip.y), float(c.clip.w), float(c.clip.h)};
                device.setClip(c.clip.w ? &clip : nullptr);
                // Twice: the second blit reads the form the first one made.
                for (int pass = 0; pass < 2; ++pass)
                    device.drawTexture(id, {float(c.x), float(c.y), float(pic.width), float(pic.height)},
                                       {0, false, false, {1, 1, 1, 1}});
            }
            SDL_Surface* src =
                SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pic.pixels.data()), pic.width, pic.height, 32,
                                                   pic.width * 4, SDL_PIXELFORMAT_ARGB8888);
            SDL_SetSurfaceBlendMode(src, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetSurfaceRLE(src, 1);
            SDL_SetClipRect(expected, c.clip.w ? &c.clip : nullptr);
            for (int pass = 0; pass < 2; ++pass) {
                SDL_Rect at{c.x, c.y, 0, 0};
                SDL_BlitSurface(src, nullptr, expected, &at);
            }
            int differing = 0;
            const auto* got = static_cast<const uint32_t*>(target->pixels);
            const auto* want = static_cast<const uint32_t*>(expected->pixels);
            for (int i = 0; i < kW * kH; ++i)
                differing += (got[i] & 0xFFFFFF) != (want[i] & 0xFFFFFF);  // the screen is opaque
            EXPECT_EQ(differing, 0);
            SDL_FreeSurface(src);
            SDL_FreeSurface(expected);
            SDL_FreeSurface(target);
        }
}

// A translucent fill (the shade behind a panel), set against SDL's software renderer filling the
// same rect: fractional and negative corners, edges outside, a clip, faint to nearly solid.
TEST(SurfaceBlitTest, FillsTranslucentRectsAsSdlsRendererDoes) {
    const struct {
        const char* what;
        SDL_FRect rect;
        SDL_Rect clip;  // w == 0: none
    } cases[] = {
        {"inside", {10.6f, 5.2f, 20.7f, 9.9f}, {}},
        {"over the top left", {-3.5f, -7.25f, 20, 20}, {}},
        {"over the bottom right", {50.5f, 40, 30, 30}, {}},
        {"thinner than a pixel", {5, 5, 0.4f, 12}, {}},
        {"the whole screen, clipped", {0, 0, float(kW), float(kH)}, {12, 9, 17, 23}},
    };
    for (const auto& c : cases)
        for (const SDL_Color k : {SDL_Color{0, 0, 0, 140}, SDL_Color{255, 200, 17, 1}, SDL_Color{30, 60, 250, 254},
                                  SDL_Color{90, 90, 90, 0}}) {
            SCOPED_TRACE(std::string(c.what) + ", alpha " + std::to_string(k.a));
            SDL_Surface* target = backdrop();
            SDL_Surface* expected = backdrop();
            const eng::Rect clip{float(c.clip.x), float(c.clip.y), float(c.clip.w), float(c.clip.h)};
            {
                eng::SurfaceRenderDevice device(SDL_CreateSoftwareRenderer(target), target);
                device.setClip(c.clip.w ? &clip : nullptr);
                device.fillRect({c.rect.x, c.rect.y, c.rect.w, c.rect.h},
                                {k.r / 255.f, k.g / 255.f, k.b / 255.f, k.a / 255.f});
            }
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected);
            SDL_RenderSetClipRect(sdl, c.clip.w ? &c.clip : nullptr);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, k.r, k.g, k.b, k.a);
            SDL_RenderFillRectF(sdl, &c.rect);
            SDL_RenderFlush(sdl);
            int differing = 0;
            const auto* got = static_cast<const uint32_t*>(target->pixels);
            const auto* want = static_cast<const uint32_t*>(expected->pixels);
            for (int i = 0; i < kW * kH; ++i) differing += got[i] != want[i];
            EXPECT_EQ(differing, 0);
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(expected);
            SDL_FreeSurface(target);
        }
}
