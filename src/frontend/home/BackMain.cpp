// SPDX-License-Identifier: MIT
#include "BackMain.h"
#include "platform/core/Engine.h"

namespace {
void enableAll(const std::vector<eng::TouchArea*>& areas, bool on) {
    for (auto* area : areas)
        if (area) area->setEnabled(on);
}
}  // namespace

void BackMain::lateUpdate() {
    auto& e = eng::engine();
    // A dialog closed by its own button left the areas off for good (the sound switch dead
    // until the next back press).
    if (switchedOff_ && exitMenu && !exitMenu->activeSelf()) {
        enableAll(cols, true);
        switchedOff_ = false;
    }
    if (!e.input.backPressed()) return;
    e.clock.timeScale = 1;
    if (!exitMenu) return;
    bool shown = exitMenu->activeSelf();
    enableAll(cols, shown);
    switchedOff_ = !shown;
    exitMenu->setActive(!shown);
}
