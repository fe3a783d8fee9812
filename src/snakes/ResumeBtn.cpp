// SPDX-License-Identifier: MIT
#include "ResumeBtn.h"
#include "GameManagerSnake.h"
#include "PauseMenu.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "engagement/Share/OxShare.h"
#include "platform/core/Engine.h"

void ResumeBtn::onPointerDown() {
    if (gameObject().name == "BtnNo") gameObject().localScale = {0.85f, 0.85f, 0.85f};
}

void ResumeBtn::onPointerUp() {
    gameObject().localScale = {0.8f, 0.8f, 0.8f};
    eng::engine().clock.timeScale = 1;
    for (eng::TouchArea* c : cols)
        if (c) c->setEnabled(true);
    if (pauseMenu) pauseMenu->setActive(false);
    Orlix::SharingSystem::OxShare::ShotHide();
    // The pause's own later steps belong to the panel just closed: its ad step, still pending
    // after a quick resume, would hide the match's buttons for the rest of the match.
    if (auto* pause = eng::engine().findObjectOfType<PauseMenu>()) pause->cancelInvoke();
    AdInfo::SetStringTo(saved::PopOFF);
    if (auto* gm = eng::engine().findObjectOfType<GameManagerSnake>()) gm->ShowButtons();
    AdInfo::CustomEvent("_Pause_ToResume");
    AdManager::OnScreen(&AdManager::ResumeGame);
}

void ResumeBtn::HidePause() {
    Orlix::SharingSystem::OxShare::ShotHide();
    if (pauseMenu) pauseMenu->setActive(false);
}
