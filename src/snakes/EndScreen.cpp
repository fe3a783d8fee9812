// SPDX-License-Identifier: MIT
#include "EndScreen.h"
#include <string>
#include "GameManagerSnake.h"
#include "PlayerInfo.h"
#include "platform/render/UI.h"

// Sets up the end view whenever it is enabled and lifts the board's shade when disabled. The
// caption changes only if a seat already holds rank 1, so ranks must be given first.
void EndScreen::onEnable() {
    if (shade) shade->setActive(true);
    if (!gm) return;
    for (size_t i = 0; i < podium.size(); ++i)
        if (podium[i]) podium[i]->setActive(int(i) < gm->playerCount);
    if (!caption) return;
    for (PlayerInfo* p : gm->Players)
        if (p && p->PlayerRate() == 1) {
            eng::setFittingText(*caption, p->name() + " wins!", captionSize_);
            return;
        }
}

void EndScreen::onDisable() {
    if (shade) shade->setActive(false);
}
