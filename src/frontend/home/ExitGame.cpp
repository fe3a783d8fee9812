// SPDX-License-Identifier: MIT
#include "ExitGame.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"

// Resets the time scale, then asks the app to quit.
void ExitGame::act() {
    eng::engine().clock.timeScale = 1;
    eng::Application::quit();
}
