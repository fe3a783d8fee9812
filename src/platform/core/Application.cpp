// SPDX-License-Identifier: MIT
#include "Application.h"

namespace eng {

void Application::quit() { quitRequested = true; }

// Puts back the header's initial values; identifier and version are left alone.
void Application::reset() {
    targetFrameRate = -1;
    vSyncCount = 0;
    sleepTimeout = -2;
    quitRequested = false;
}

}  // namespace eng
