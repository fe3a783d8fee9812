// SPDX-License-Identifier: MIT
#include "InputPhases.h"
#include "../core/Engine.h"
#include "../render/Renderer.h"
#include "Button.h"
#include "Overlaps.h"
#include "Pointer.h"

namespace eng {

void installInput() {
    if (!Program::get().install("input")) return;
    FrameHooks& h = Program::get().hooks;
    h.input.push_back([](const Input& in) { Pointer::dispatch(in); });
    h.afterLateUpdate.push_back([] { Overlaps::check(); });
    h.sceneSwitched.push_back([] { Pointer::reset(); });
    h.worldReset.push_back([] {
        Pointer::reset();
        Overlaps::reset();
    });
    h.removed.push_back([](const GameObject& o) { Pointer::forget(o); });
    Renderer::tintImagesBy([](const GameObject& o) {
        const Button* b = o.get<Button>();
        return b ? b->tint() : Color{1, 1, 1, 1};
    });
}

}  // namespace eng
