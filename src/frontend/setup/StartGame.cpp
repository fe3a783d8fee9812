// SPDX-License-Identifier: MIT
#include "StartGame.h"
#include "MainManager.h"
#include "SetupSound.h"

// The setup's StartGame() saves the board, then hands over after a short delay.
void StartGame::act() {
    frontend::playSetupClip(frontend::kTapClip);
    if (MainManager* mm = MainManager::current()) mm->StartGame();
}
