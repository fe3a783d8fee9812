// SPDX-License-Identifier: MIT
#pragma once
// One match as it was played, turn by turn: who sat where, the dice's commitment and seed, every
// roll with the choice made and what followed, the finishing order. It is what the store keeps,
// what --export-matches writes and what --verify-match replays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "platform/core/JsonFwd.h"

namespace match {

enum class End {
    Finished,   // played until one was left (Ludo) or every piece was home (Snakes & Ladders)
    FirstHome,  // a simulated match, stopped when the first colour finished
    Abandoned,  // left before its end
};

// One seat's rolls, sixes, captures (Ludo), ladders and snakes (Snakes & Ladders).
struct Tally {
    int rolls = 0, sixes = 0, captures = 0, ladders = 0, snakes = 0;
};

struct SeatRecord {
    int seat = 0;       // Ludo: the colour (0 Red, 1 Green, 2 Blue, 3 Yellow); Snakes & Ladders: the seat
    std::string name;   // as the match showed it
    std::string level;  // "person", or the computer's level ("easy", "normal", "hard"; "computer")
    Tally kept;         // as a summary without turns holds it
};

struct TurnRecord {
    int seat = 0;
    int roll = 0;
    int choice = -1;        // Ludo: the token moved (colour × 4 + numeral), -1 none could; Snakes: the seat's piece
    int after = 0;          // Ludo: the mover's step afterwards; Snakes & Ladders: its square after any jump
    unsigned captured = 0;  // Ludo: bit k, token k sent back to its yard
    int jump = 0;           // Snakes & Ladders: 1 up a ladder, -1 down a snake
    bool operator==(const TurnRecord&) const = default;
};

struct MatchRecord {
    std::string game;  // "ludo" or "snakes"
    int64_t number = 0;
    uint64_t seed = 0;
    std::string commitment;
    std::string date;  // UTC, ISO 8601, when it began
    double seconds = 0;
    int board = 0;  // Snakes & Ladders
    std::vector<SeatRecord> seats;
    std::vector<TurnRecord> turns;
    std::vector<int> order;  // seats in the order they finished
    End end = End::Finished;
    bool rigged = false;  // some roll was set from outside (automation, tests): it will not verify

    // Counted from the turns; a summary's own count when it has none.
    Tally tally(int seat) const;
    const SeatRecord* seatOf(int seat) const;
};

eng::Json toJson(const MatchRecord& r);
// Nothing when the JSON is not a match record; `error` says what is wrong.
std::optional<MatchRecord> fromJson(const eng::Json& j, std::string& error);
const char* endName(End end);

}  // namespace match
