// SPDX-License-Identifier: MIT
#pragma once
// A fixture for the Snakes & Ladders match: opens "GAME_Snake" and starts a match by doing to the
// match objects what the setup's submit and start do, with rigged rolls and taps anywhere.
#include <functional>
#include <string>
#include <vector>
#include "snakes/GameManagerSnake.h"
#include "snakes/PlayerInfo.h"
#include "support/GameTest.h"

namespace snakes_test {

class SnakeMatchTest : public testing_support::GameTest {
protected:
    // Seats 0 to seats-1 play; `ai[i]` makes seat i a computer seat (missing entries: a person).
    void startMatch(int seats, std::vector<bool> ai = {}, int board = 0);
    // On the open setup page, as a person does it: the seat count, the computer seats, then
    // NEXT, what `onBoardPage` presses there, and PLAY, every press a click at the button's
    // drawn place.
    void setUpByPointer(int seats, std::vector<bool> ai = {}, const std::function<void()>& onBoardPage = {});
    GameManagerSnake& gm();
    PlayerInfo& piece(int seat);
    // Puts a resting piece on `square` (its anchor), as if it had walked there.
    void place(int seat, int square);
    eng::Vec3 anchor(int square);
    // A finger lifted over the board: a person's roll.
    void release();
    // Rigs the next roll's face, lets a person roll it, and runs until the turn is with a waiting
    // seat again (or the match is over).
    void roll(int face);
    bool waiting();  // a seat waits for its roll
    // Plays the match to its game-over panel: a person's roll a finger lifted over the board, the
    // offers closed as a player closes them; false when it stalls.
    bool playToTheEnd();
    std::vector<std::string> soundsOf(const std::string& source);  // clip names played since the start
};

}  // namespace snakes_test
