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
    std::vector<Level> levels;  // by seat, as colours; rotated: each entry's seat moves
    bool rotated = false;
    int matches = 0;
    std::vector<int> wins;  // by entry of `levels`
    double seconds = 0;
    long long moves = 0;  // tokens moved
};

// The two streams of match `index` of a run with `seed`: its dice and its computers' choices.
// Each match has its own, so a match plays the same whichever core plays it, and in any order.
struct MatchStreams {
    eng::Random dice, choice;
    MatchStreams(uint64_t seed, uint64_t index);
};

// One simulated match: its dice seed, the levels in turn order as seated, its turns and the colour
// that won.
using MatchSeen = std::function<void(uint64_t diceSeed, const std::vector<Level>& levels,
                                     const std::vector<Turn>& turns, int winner)>;

// `levels` in turn order (two to four of them); the seed fixes every roll and choice. With
// `rotate`, match i seats entry j in seat (i + j) mod players, so each entry plays every seat
// equally often (with a multiple of the players as the number of matches). The matches are
// shared among `threads` threads (0: one per core); the result does not depend on how many.
// Each match's dice seed is drawn from its dice stream, and its rolls come from that seed alone.
// `onMatch` sees every match, in the matches' order, once all are played.
Simulation simulate(const Board& board, const std::vector<Level>& levels, int matches, uint64_t seed,
                    bool rotate = false, unsigned threads = 0, const MatchSeen& onMatch = {});

// {"players", "levels", "rotated", "matches", "wins", "winRate", "ci95", "movesPerSecond"}, one line.
std::string report(const Simulation& s);

}  // namespace ludo
