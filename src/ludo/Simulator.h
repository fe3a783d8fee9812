// SPDX-License-Identifier: MIT
#pragma once
// Headless Ludo matches between computer levels, on the rules the match screen plays by
// (MatchState) and the move choice the computer colours use (MoveChoice): the measure of how
// strong each level is.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "MoveChoice.h"

namespace ludo {

// Who plays each colour: a level, or nobody (a person, or a colour not in the match).
using Levels = std::array<std::optional<Level>, kColours>;

// One turn as it was played: the colour, its roll and the token it moved (-1: none could).
struct Turn {
    int colour, roll, token;
    bool operator==(const Turn&) const = default;
};

// Plays one match from its start: every roll from `dice`, every choice by chooseMove with
// `choice`, until the first colour finishes (`toTheEnd`: until one colour is left). Returns
// the winner, the first colour to finish; `onTurn` sees every turn.
int playMatch(const Board& board, int players, const Levels& levels, const std::function<int()>& dice,
              eng::Random& choice, bool toTheEnd = false, const std::function<void(const Turn&)>& onTurn = {});

struct Simulation {
    std::vector<int> colours;   // in turn order
    std::vector<Level> levels;  // by seat, as colours
    int matches = 0;
    std::vector<int> wins;
    double seconds = 0;
    long long moves = 0;  // tokens moved
};

// One simulated match: its dice seed, its turns and its winner.
using MatchSeen = std::function<void(uint64_t diceSeed, const std::vector<Turn>& turns, int winner)>;

// `levels` in turn order (two to four of them); the seed fixes every roll and choice: each
// match's dice seed is drawn from it, and the match's rolls come from that seed alone.
Simulation simulate(const Board& board, const std::vector<Level>& levels, int matches, uint64_t seed,
                    const MatchSeen& onMatch = {});

// {"players", "levels", "matches", "wins", "winRate", "ci95", "movesPerSecond"}, one line.
std::string report(const Simulation& s);

}  // namespace ludo
