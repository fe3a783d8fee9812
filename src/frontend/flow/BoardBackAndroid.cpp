// SPDX-License-Identifier: MIT
#include "BoardBackAndroid.h"
#include "platform/core/Engine.h"

// Sends the back key through the same Back as the button; a panel that is null is skipped.
void BoardBackAndroid::lateUpdate() {
    if (eng::engine().input.backPressed()) Back();
}

void BoardBackAndroid::Back() {
    if (toShow) toShow->setActive(true);
    if (toDisable) toDisable->setActive(false);
}
