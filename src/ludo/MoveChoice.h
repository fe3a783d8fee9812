// SPDX-License-Identifier: MIT
#pragma once
// How a computer colour chooses its move: a pure function of the board, the match and the
// roll, with no engine and no drawing, so the match screen and the simulator choose alike.
//   Easy       one of the offered tokens at random.
//   Normal     sound priorities: capture, reach the house, leave the yard on a six, take a
//              threatened token to safety, keep out of reach of opponents, advance the furthest
//              token still on the shared track.
//   Hard       an expectimax search over the dice: every offered move, then each of the next
//              rolls of the colours that play after it and its own next roll (two players:
//              answer, own roll, answer), opponents answering as OnePly would, scored by
//              progress, tokens home and the chance of every token, its own and the
//              opponents', being hit, the strongest opponent counting most.
// Two more play only in the simulator, as yardsticks for Hard:
//   OnePly     the move whose result scores best by progress, captures and the chance of being
//              hit before the colour plays again.
//   Averaging  OnePly's score averaged over every opponent's next roll, each answering as
//              OnePly would.
#include <optional>
#include <string_view>
#include "Board.h"
#include "MatchState.h"
#include "platform/core/Random.h"

namespace ludo {

enum class Level { Easy, Normal, Hard, OnePly, Averaging };
// The levels a seat can be given, the first ones of Level.
constexpr int kSeatLevels = 3;

// "easy", "normal", "hard", "oneply", "averaging"; anything else is no level.
std::optional<Level> levelNamed(std::string_view name);
const char* levelName(Level level);

// The token (0 to 15) the colour to play moves with the roll. `offered` is offers() for the
// roll and not empty; Easy draws from `rng`, the others do not touch it.
int chooseMove(Level level, const Board& board, const MatchState& m, int roll, unsigned offered, eng::Random& rng);

// The chance that a token of `colour` on `square` is hit by an opponent before the colour
// plays again: a roll (or a six and a roll) that ends an opponent's move there.
double hitChance(const Board& board, const MatchState& m, int colour, int square);

}  // namespace ludo
