// SPDX-License-Identifier: MIT
#include "RestartGame.h"
#include "platform/core/Engine.h"

// Shrinks the button while it is pressed and, on release, reloads the active scene at normal
// speed.
void RestartGame::onPointerDown() { gameObject().localScale = {0.9f, 0.9f, 1}; }

void RestartGame::onPointerUp() {
    gameObject().localScale = {1, 1, 1};
    auto& e = eng::engine();
    e.clock.timeScale = 1;
    e.loadScene(e.activeScene());
}
