// SPDX-License-Identifier: MIT
#pragma once
// Who plays each Ludo colour: the player's saved choice (saved::LudoSeatRED ...), "person" when
// absent or unreadable, else a computer level. The match reads it when it starts; the setup menu
// writes it.
#include <optional>
#include "MoveChoice.h"

namespace ludo {

std::optional<Level> seatLevel(int colour);                 // none: a person
void setSeatLevel(int colour, std::optional<Level> level);  // written to storage at once
// A person plays one of the colours of a match of `players`.
bool anyPerson(int players);

}  // namespace ludo
