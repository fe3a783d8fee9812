// SPDX-License-Identifier: MIT
#include "InputPhases.h"
#include "../core/Engine.h"
#include "../render/Renderer.h"
#include "Button.h"
#include "Focus.h"
#include "Overlaps.h"
#include "Pointer.h"

namespace eng {

// Registers input's frame hooks, the focus ring overlay and the button tint, all behind one
// install check so a refused install adds nothing.
void installInput() {
    if (!Program::get().install("input")) return;
    FrameHooks& h = Program::get().hooks;
    // The keys become presses of the focused object before the pointer hands presses out.
    h.input.push_back([](const Input& in) {
        // The hook's Input is const and Focus::update needs a mutable one, so it comes from the
        // engine.
        Focus::update(Engine::get().input);
        Pointer::dispatch(in);
    });
    h.afterLateUpdate.push_back([] {
        // Overlap handlers run here and may change what is pressable, so the focus settles
        // afterwards.
        Overlaps::check();
        Focus::endOfFrame();
    });
    h.sceneSwitched.push_back([] {
        // Drops the held press, so a release after the switch clicks nothing pressed before it.
        Pointer::reset();
        Focus::sceneSwitched();
    });
    h.worldReset.push_back([] {
        Pointer::reset();
        Overlaps::reset();
        Focus::reset();
    });
    Renderer::addOverlay(Focus::drawRing);
    h.removed.push_back([](const GameObject& o) { Pointer::forget(o); });
    Renderer::tintImagesBy([](const GameObject& o) {
        const Button* b = o.get<Button>();
        // White is the neutral tint for images without a Button.
        return b ? b->tint() : Color{1, 1, 1, 1};
    });
}

}  // namespace eng
