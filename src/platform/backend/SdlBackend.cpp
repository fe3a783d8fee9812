// SPDX-License-Identifier: MIT
#include "SdlBackend.h"

namespace eng {

// Builds the renderer on the device it owns, frees them in reverse order, and captures by drawing,
// then reading pixels.
void SdlBackend::adopt(std::unique_ptr<SdlRenderDevice> device) {
    device_ = std::move(device);
    renderer_ = std::make_unique<Renderer>(*device_);
}

void SdlBackend::release() {
    renderer_.reset();
    device_.reset();
}

Image SdlBackend::capture() {
    renderer_->render();
    renderer_->drawOverlays();
    return device_->readPixels();
}

}  // namespace eng
