// SPDX-License-Identifier: MIT
#pragma once
// A Ludo match as numbers: every token's step counter and the colour to play. One turn is
// "roll, then play one offered token or pass": a six, leaving the yard, entering the house and
// a capture roll again; finished colours are skipped; the match ends when one colour is left.
// The match screen plays by it and draws what it says; the simulator and the computer colours'
// search play it without the screen.
#include <array>
#include <cstdint>
#include "Board.h"
#include "Families.h"
#include "Rules.h"

namespace ludo {

struct MatchState {
    int players = 4;
    int turn = Red;                    // the colour to play; -1 when the match is over
    std::array<int, kTokens> steps{};  // 0 in the yard ... length in the house
    std::array<int, kColours> home{};  // tokens in the house
    int firstFinished = -1;            // the winner: the first colour to finish

    static MatchState start(int players);
    bool over() const { return turn < 0; }
    bool finished(int colour) const { return home[colour] == 4; }
    bool operator==(const MatchState&) const = default;
};

// What the end of a turn did besides the mover's step, for a screen to show it.
struct TurnEnd {
    unsigned captured = 0;        // bit k: token k went back to its yard
    bool passedFinished = false;  // the turn went on past a finished colour
};

// The tokens of the colour to play that can use the roll: bit i for its token of numeral i.
unsigned offers(const Board& board, const MatchState& m, int roll);

// Where the move of token `token` with the roll, which it can use, would take it, and whom it
// would send back, without playing it.
struct Landing {
    MoveKind kind;
    int steps;          // its step counter after the move
    unsigned captured;  // bit k: token k goes back to its yard
    int count;          // how many that is
};
Landing landing(const Board& board, const MatchState& m, int token, int roll);

// Plays token `token` of the colour to play with the roll, which it can use; returns how many
// opponent tokens it sent back to their yards.
int play(const Board& board, MatchState& m, int token, int roll, TurnEnd* end = nullptr);

// No token could use the roll: the next colour plays.
void pass(MatchState& m, TurnEnd* end = nullptr);

}  // namespace ludo
