// SPDX-License-Identifier: MIT
#include "MatchSpeed.h"
#include "platform/core/Engine.h"
#include "settings/SavedSettings.h"

namespace match {

// Filters the saved speed before it reaches the engine clock, so a stored 0 or 3 plays at 1.
int chosenSpeed() {
    const int s = saved::GameSpeed.get();
    return s == 2 || s == 4 ? s : 1;
}

void playAtChosenSpeed() { eng::engine().clock.speed = float(chosenSpeed()); }

}  // namespace match
