// SPDX-License-Identifier: MIT
#pragma once
// The pace a player chose for a match: every wait and animation of the play at 1, 2 or 4 times
// the normal speed, the timed offers and the ads at their own.

namespace match {

// The saved choice; a stored value that is none of the three reads as 1.
int chosenSpeed();

// The screen's clock plays at the chosen pace from now on, until the screen goes.
void playAtChosenSpeed();

}  // namespace match
