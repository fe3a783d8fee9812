// SPDX-License-Identifier: MIT
#pragma once
// Whole matches of both games played as persons play them, from the home screen on, every press
// a click where the thing is drawn: Ludo's seats set on its menu, its rolls and tokens chosen by
// persons beside computer colours; Snakes & Ladders set up on its seat page. Each match's outcome
// is noted as the screens showed it, for the tests of what the records and the statistics say.
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include "ludo/Families.h"
#include "ludo/MoveChoice.h"
#include "snakes/SnakeMatchTest.h"

class GameManager;

namespace match_test {

// A Ludo match to play: the player count, the computer colours (none: a person), how it ends.
struct LudoPlan {
    int players = 4;
    std::array<std::optional<ludo::Level>, ludo::kColours> computer{};
    int backAt = 0;      // the back key is pressed once this many turns in (0: never)
    int leaveAt = 0;     // left by the pause panel's home once this many turns are played (0: played out)
    bool again = false;  // its end panel's "PLAY AGAIN" starts the next match (same seats)
};

// A match as the screens showed it.
struct Played {
    std::string game;  // "ludo" or "snakes"
    int64_t number = 0;
    std::vector<int> seats;           // in turn order
    std::vector<std::string> levels;  // per seat: "person" or the computer's level
    std::vector<int> order;           // the finishing order; empty when left
    bool left = false;
    bool personWon() const;
};

class PlayedMatches : public snakes_test::SnakeMatchTest {
protected:
    void SetUp() override;

    // From the first loader to the Ludo menu, or from any loader on the way home to a game's menu.
    void toMenu(const std::string& menu);
    // On the Ludo menu (or on the match a "PLAY AGAIN" opened): seats set, the match played.
    Played playLudo(const LudoPlan& plan);
    // On the Snakes & Ladders menu: seats set on the setup page, played to the end, then home.
    Played playSnakes(int seats, std::vector<bool> ai);

    GameManager& ludo();
    // On a loader: waits for its continue button and clicks it.
    bool continueByPointer();
    std::mt19937 choices{11};  // which offered token a person takes

private:
    bool closeLudoPanel();
    void personTurn();
};

}  // namespace match_test
