// SPDX-License-Identifier: MIT
#pragma once
// The Snakes & Ladders items the setup and the shop offer: board names and what each item costs
// in stars. A match brings in roughly 15 to 25 stars (1 to 3 on each six, 3 to 5 for each piece
// home), so the cheapest item takes a few matches.
#include "snakes/BoardTables.h"
#include "snakes/SnakesArt.h"

namespace layouts {

inline constexpr int kBoards = snakes::kBoardCount;
inline constexpr const char* kBoardNames[kBoards] = {"Meadow", "Lagoon", "Candy"};
inline constexpr int kBoardCost[kBoards] = {0, 60, 90};  // board 0 is free

// The characters after the free ones are sold, by their place in the full list.
inline constexpr int kFirstSoldCharacter = snakes::kFreeCharacters;
inline constexpr int kCharacterCost[] = {40, 50, 60, 75};

}  // namespace layouts
