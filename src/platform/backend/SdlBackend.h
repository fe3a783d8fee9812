// SPDX-License-Identifier: MIT
#pragma once
// What the window and the offscreen backend share: a render device and the renderer on it.
#include <memory>
#include "../render/Renderer.h"
#include "Backend.h"
#include "SdlRenderDevice.h"

namespace eng {

class SdlBackend : public Backend {
public:
    void drawFrame() override { renderer_->drawFrame(); }
    Image capture() override;
    Renderer* renderer() override { return renderer_.get(); }

protected:
    // The renderer must go before the device it holds textures on.
    void adopt(std::unique_ptr<SdlRenderDevice> device);
    void release();
    std::unique_ptr<SdlRenderDevice> device_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace eng
