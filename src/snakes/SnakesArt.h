// SPDX-License-Identifier: MIT
#pragma once
// The pictures of Snakes & Ladders, drawn in code at start-up and registered as sprites.
#include <string>

namespace snakes {

void loadArt();

constexpr int kCharacterCount = 12;  // the first kFreeCharacters are always available
constexpr int kFreeCharacters = 8;
constexpr int kBackgroundCount = 8;

// Sprite names: "snakes/char0".., "snakes/back0".., "snakes/board0".. "snakes/board2".
std::string characterSprite(int n);
std::string backgroundSprite(int n);
std::string boardSprite(int board);
// A display name for a character ("Kitty", "Bruno", ...), for captions.
const char* characterName(int n);

}  // namespace snakes
