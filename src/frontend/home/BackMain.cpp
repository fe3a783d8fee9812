#include "BackMain.h"
#include "platform/core/Engine.h"

void BackMain::lateUpdate() {
    auto& e = eng::engine();
    if (!e.input.backPressed()) return;
    e.clock.timeScale = 1;
    if (!exitMenu) return;
    bool shown = exitMenu->activeSelf();
    for (auto* area : cols)
        if (area) area->setEnabled(shown);
    exitMenu->setActive(!shown);
}
