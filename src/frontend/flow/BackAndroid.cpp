// SPDX-License-Identifier: MIT
#include "BackAndroid.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"

// Polls the back key each frame. The time scale returns to 1 first, so a paused game does not
// freeze the next scene.
void BackAndroid::update() {
    auto& e = eng::engine();
    if (!e.input.backPressed()) return;
    e.clock.timeScale = 1;
    if (ParentLeveleName != "Quit")
        e.loadScene(ParentLeveleName);
    else
        eng::Application::quit();
}
