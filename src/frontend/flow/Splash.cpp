// SPDX-License-Identifier: MIT
#include "Splash.h"
#include "platform/core/Engine.h"
#include "settings/SceneNames.h"

namespace {
// Fills the loading bar one step a frame in a coroutine, then opens the next scene. The step must
// match the 120 counted in Fill.
constexpr float kStep = 1.f / 120;
}

eng::Routine Splash::Fill() {
    steps_ = 0;
    if (loadbar) loadbar->fillAmount += kStep;
    co_await eng::endOfFrame();
    for (;;) {
        ++steps_;
        // One fill before the loop and 119 inside it make 120.
        if (steps_ >= 120) {
            eng::engine().loadScene(scene::FillBarHome);
            co_return;
        }
        if (loadbar) loadbar->fillAmount += kStep;
        co_await eng::endOfFrame();
    }
}
