// SPDX-License-Identifier: MIT
#include "NextSelectPlayerCount.h"
#include "MainManager.h"
#include "SetupSound.h"

// Passes on the stepped count unchecked; PlayerCount() ignores one outside the seat range.
void NextSelectPlayerCount::act() {
    frontend::playSetupClip(frontend::kTapClip);
    if (MainManager* mm = MainManager::current()) mm->PlayerCount(mm->PlayerCount() + number);
}
