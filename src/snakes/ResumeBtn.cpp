// SPDX-License-Identifier: MIT
#include "ResumeBtn.h"
#include "GameManagerSnake.h"
#include "PauseMenu.h"
#include "engagement/Share/OxShare.h"
#include "match/PanelSequence.h"
#include "platform/core/Engine.h"

void ResumeBtn::onPointerDown() {
    if (gameObject().name == "BtnNo") gameObject().localScale = {0.85f, 0.85f, 0.85f};
}

void ResumeBtn::onPointerUp() {
    gameObject().localScale = {0.8f, 0.8f, 0.8f};
    for (eng::TouchArea* c : cols)
        if (c) c->setEnabled(true);
    // The pause's own later steps belong to the panel being closed: its ad step, still pending
    // after a quick resume, would hide the match's buttons for the rest of the match.
    if (auto* pause = eng::engine().findObjectOfType<PauseMenu>()) pause->cancelInvoke();
    match::resumeFromPanel(pauseMenu, "_Pause_ToResume");
    if (auto* gm = eng::engine().findObjectOfType<GameManagerSnake>()) gm->ShowButtons();
}

void ResumeBtn::HidePause() {
    Orlix::SharingSystem::OxShare::ShotHide();
    if (pauseMenu) pauseMenu->setActive(false);
}
