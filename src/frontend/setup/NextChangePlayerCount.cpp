// SPDX-License-Identifier: MIT
#include "NextChangePlayerCount.h"
#include "MainManager.h"
#include "SetupSound.h"

// Selecting the seat first loads its own character's index, so the step starts from the picture
// shown there.
void NextChangePlayerCount::act() {
    frontend::playSetupClip(frontend::kTapClip);
    MainManager* mm = MainManager::current();
    if (!mm) return;
    mm->SelectedPlayerIndex(playerNum);
    mm->PlayerChangeIndex(mm->PlayerChangeIndex() + number);
}
