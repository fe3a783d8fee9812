// SPDX-License-Identifier: MIT
#include "PauseMenu.h"
#include "GameManagerSnake.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "engagement/Share/OxShare.h"
#include "platform/core/Engine.h"

void PauseMenu::act() {
    AdManager::OnScreen(&AdManager::HideBanner);
    AdInfo::SetStringTo(saved::PopON);
    Orlix::SharingSystem::OxShare::ShotClick();
    AdInfo::CustomEvent("_Pause");
    invoke("pauseIn", 0.5f);
}

void PauseMenu::pauseIn() {
    if (pauseMenu) pauseMenu->setActive(true);
    Orlix::SharingSystem::OxShare::ShotOpen();
    invoke("showAdInt", 0.6f);
}

void PauseMenu::showAdInt() {
    AdManager::OnScreen(&AdManager::ShowInt);
    if (auto* gm = eng::engine().findObjectOfType<GameManagerSnake>()) gm->HideButtons();
}
