// SPDX-License-Identifier: MIT
#pragma once
// Who plays each Ludo colour: the player's saved choice (saved::LudoSeatRED ...), "person" when
// absent or unreadable, else a computer level. The match reads it when it starts; the setup menu
// writes it.
#include <optional>
#include <string>
#include "MoveChoice.h"

namespace ludo {

std::optional<Level> seatLevel(int colour);                 // none: a person
void setSeatLevel(int colour, std::optional<Level> level);  // written to storage at once
// A person plays one of the colours of a match of `players`.
bool anyPerson(int players);
// The name a person typed for the colour, else `fallback` ("Red", "RED"); a computer colour
// keeps its fallback.
std::string seatName(int colour, const std::string& fallback);

}  // namespace ludo
