// SPDX-License-Identifier: MIT
#pragma once
// Headless drawing: SDL's software renderer on a surface in memory; no display, no GL.
#include "SdlBackend.h"

namespace eng {

class OffscreenBackend : public SdlBackend {
public:
    static std::unique_ptr<Backend> open(int width, int height);
    ~OffscreenBackend() override;

private:
    SDL_Surface* surface_ = nullptr;
    void* pixels_ = nullptr;  // the surface's, ours to free
    size_t bytes_ = 0;
};

}  // namespace eng
