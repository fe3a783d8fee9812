// SPDX-License-Identifier: MIT
#pragma once
// A Snakes & Ladders match as numbers: every seat's square and finishing place, the seat to
// roll, the last roll, where the turn stands and the stars the match has handed out. The match
// screen reads it from its pieces, asks the functions below what a roll, a landing or a finish
// does, and shows the answer; a saved match or a verifier needs nothing else.
#include <array>
#include <optional>
#include "BoardTables.h"
#include "Seats.h"

namespace snakes {

enum class Phase {
    Waiting,  // for the seat to play to roll
    Rolling,  // the die spins
    Moving,   // pieces walk, climb or slide; the turn is handed on when they rest
    Over,
};

struct MatchState {
    int board = 0;
    int squares = 100;  // the goal
    int seats = 0;      // seats in play: 0 .. seats − 1
    int turn = 0;       // the seat to play
    int roll = 0;       // the last roll's face
    Phase phase = Phase::Waiting;
    std::array<int, kSeats> square{};  // 0 the start place, 1 .. squares the path
    std::array<int, kSeats> place{};   // finishing place from 1; 0 while playing
    int stars = 0;                     // stars handed out so far

    bool finished(int seat) const { return place[size_t(seat)] > 0; }
    int finishedCount() const;
};

// The seat to play rolled `face`: its square afterwards (it stays when the roll overshoots).
void rolled(MatchState& m, int face);

// The seat to play has come to rest: a ladder or snake starting there carries it on.
std::optional<Jump> landed(MatchState& m);

// The turn handed to seat `asked` (the mover + 1): a six keeps it, past the last seat comes seat 0.
void handOn(MatchState& m, int asked);
// The seat to play, or the next one after it that has not finished.
void skipFinished(MatchState& m);

// The seat reached the goal: its finishing place.
int finish(MatchState& m, int seat);

enum class AfterFinish {
    PlayOn,         // more than one seat still plays: the turn is handed on
    LastWalksHome,  // one seat is left; it walks to the goal without rolling
    Over,
};
AfterFinish afterFinish(const MatchState& m);
// The seat left to walk home (the first one in play that has not finished), or -1.
int lastSeat(const MatchState& m);
// The seat that finished first, or -1.
int winner(const MatchState& m);

}  // namespace snakes
