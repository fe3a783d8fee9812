// SPDX-License-Identifier: MIT
#include "SubmitGame.h"
#include "MainManager.h"
#include "SetupSound.h"

// Only fills the pieces and turns the page; the match starts later.
void SubmitGame::act() {
    frontend::playSetupClip(frontend::kTapClip);
    if (MainManager* mm = MainManager::current()) mm->SubmitGame();
}
