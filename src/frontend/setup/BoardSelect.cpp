// SPDX-License-Identifier: MIT
#include "BoardSelect.h"
#include "MainManager.h"
#include "SetupSound.h"

// Steps the setup's board by incOrDecValue; the setter wraps the index and updates the start
// button.
void BoardSelect::act() {
    frontend::playSetupClip(frontend::kTapClip);
    if (MainManager* mm = MainManager::current()) mm->SelectedboardSpIndex(mm->SelectedboardSpIndex() + incOrDecValue);
}
