// SPDX-License-Identifier: MIT
#include "ExitAppICON.h"
#include "platform/core/Engine.h"

// Resets the time scale, then shows the dialog if one is linked.
void ExitAppICON::act() {
    eng::engine().clock.timeScale = 1;
    if (exitMenu) exitMenu->setActive(true);
}
