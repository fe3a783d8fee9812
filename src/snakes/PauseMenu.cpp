// SPDX-License-Identifier: MIT
#include "PauseMenu.h"
#include "GameManagerSnake.h"
#include "ads/AdManager.h"
#include "match/PanelSequence.h"
#include "platform/core/Engine.h"

void PauseMenu::act() {
    // One panel at a time: a second press while the panel is on its way or open, or a pause
    // over the game-over panel, would log the pause again and stack a second interstitial.
    auto* gm = eng::engine().findObjectOfType<GameManagerSnake>();
    if (match::panelUp({{this, "pauseIn", pauseMenu}, {gm, "gameOverUI", gm ? gm->GameOver : nullptr}})) return;
    match::openPanel(*this, "_Pause", "pauseIn");
}

void PauseMenu::pauseIn() {
    if (auto* gm = eng::engine().findObjectOfType<GameManagerSnake>()) gm->showCommitment();
    match::showPanel(*this, pauseMenu, "showAdInt");
}

void PauseMenu::showAdInt() {
    AdManager::OnScreen(&AdManager::ShowInt);
    if (auto* gm = eng::engine().findObjectOfType<GameManagerSnake>()) gm->HideButtons();
}
