// SPDX-License-Identifier: MIT
#pragma once
// "Play again" on the Snakes & Ladders game-over panel: the screen opens afresh and the setup,
// instead of asking, hands the seats of the match that ended (count, characters, backgrounds,
// computer seats) and its board straight to a new match.
#include <array>
#include <optional>
#include "Seats.h"
#include "platform/render/Sprite.h"

class GameManagerSnake;

namespace snakes {

struct Seating {
    int seats = 0;
    std::array<eng::SpritePtr, kSeats> character{}, background{};
    std::array<bool, kSeats> computer{};
    int board = 0;
};

// The seats of the match on the screen.
Seating seatingOf(const GameManagerSnake& gm);
// Reopens the screen with this match's seats waiting for the setup.
void playAgain(const GameManagerSnake& gm);
// The seats waiting for the setup of a reopened screen, taken once.
std::optional<Seating> takeWaitingSeats();

}  // namespace snakes
