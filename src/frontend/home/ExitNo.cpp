// SPDX-License-Identifier: MIT
#include "ExitNo.h"
#include "platform/core/Engine.h"

// Resets the time scale, then hides the dialog if one is linked.
void ExitNo::act() {
    eng::engine().clock.timeScale = 1;
    if (exitMenu) exitMenu->setActive(false);
}
