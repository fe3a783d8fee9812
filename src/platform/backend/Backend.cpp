// SPDX-License-Identifier: MIT
#include "Backend.h"
#include <cstdlib>
#include "../core/Engine.h"
#include "OffscreenBackend.h"
#include "WindowBackend.h"

namespace eng {

namespace {
// Headless without drawing: every hook of the base does nothing.
class NoDrawing : public Backend {};
}  // namespace

std::unique_ptr<Backend> Backend::window(int width, int height, bool fullscreen) {
    return WindowBackend::open(width, height, fullscreen);
}

std::unique_ptr<Backend> Backend::offscreen(int width, int height) { return OffscreenBackend::open(width, height); }

// A real object rather than null: its renderer() is null, so drawFrameIfSeen() draws nothing and
// returns false.
std::unique_ptr<Backend> Backend::none() { return std::make_unique<NoDrawing>(); }

bool Backend::drawFrameIfSeen() {
    // Checked before drawnOnce_ is set, so a call without a renderer does not use up the one
    // unasked draw.
    if (!renderer()) return false;
    if (drawnOnce_ && !showsEveryFrame() && !Engine::get().captureRequested()) return false;
    drawnOnce_ = true;
    drawFrame();
    return true;
}

bool Backend::hasDisplay() {
    // Either variable is enough, and one set to "" counts as unset. No connection is tried, so
    // window() can still return null after a true here.
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(var); v && *v) return true;
    return false;
}

}  // namespace eng
