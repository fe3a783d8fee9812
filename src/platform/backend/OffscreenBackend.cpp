// SPDX-License-Identifier: MIT
#include "OffscreenBackend.h"
#include "../core/Log.h"
#include "../render/Pixels.h"
#include "../render/Screen.h"
#include "SurfaceRenderDevice.h"

namespace eng {

std::unique_ptr<Backend> OffscreenBackend::open(int width, int height) {
    // Whatever else in the process touches SDL video stays off the GPU and off any display.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // The screen's pixels are stored as a picture's, clear as SDL would make them.
    std::unique_ptr<OffscreenBackend> b(new OffscreenBackend());
    b->bytes_ = size_t(width) * size_t(height) * 4;
    b->pixels_ = allocateClearPixels(b->bytes_);
    b->surface_ =
        SDL_CreateRGBSurfaceWithFormatFrom(b->pixels_, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = b->surface_ ? SDL_CreateSoftwareRenderer(b->surface_) : nullptr;
    if (!r) {
        Log::error(std::string("Offscreen surface could not be made: ") + SDL_GetError());
        return nullptr;
    }
    b->adopt(std::make_unique<SurfaceRenderDevice>(r, b->surface_));
    Screen::width = width;
    Screen::height = height;
    return b;
}

OffscreenBackend::~OffscreenBackend() {
    release();
    SDL_FreeSurface(surface_);
    freePixels(pixels_, bytes_);
}

}  // namespace eng
