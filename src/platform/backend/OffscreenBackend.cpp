// SPDX-License-Identifier: MIT
#include "OffscreenBackend.h"
#include "../core/Log.h"
#include "../render/Screen.h"
#include "SurfaceRenderDevice.h"

namespace eng {

std::unique_ptr<Backend> OffscreenBackend::open(int width, int height) {
    // Whatever else in the process touches SDL video stays off the GPU and off any display.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        Log::error(std::string("Offscreen surface could not be made: ") + SDL_GetError());
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    std::unique_ptr<OffscreenBackend> b(new OffscreenBackend());
    b->surface_ = s;
    b->adopt(std::make_unique<SurfaceRenderDevice>(r, s));
    Screen::width = width;
    Screen::height = height;
    return b;
}

OffscreenBackend::~OffscreenBackend() {
    release();
    SDL_FreeSurface(surface_);
}

}  // namespace eng
