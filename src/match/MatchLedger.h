// SPDX-License-Identifier: MIT
#pragma once
// The record a match screen writes as it plays: at the start it draws the match's dice seed
// from the game's stream and takes the match's number, then every roll comes from the match's
// own dice; each turn is noted, and the record is kept when the match ends or is left.
#include <optional>
#include <string>
#include <vector>
#include "MatchDice.h"
#include "MatchRecord.h"
#include "platform/core/Random.h"

namespace match {

class MatchLedger {
public:
    // A new match: one draw from `stream` is its seed.
    void begin(const std::string& game, eng::Random& stream, std::vector<SeatRecord> seats, int board = 0);
    // A match saved after its last completed move goes on: its record, its dice where they were.
    void resume(const MatchRecord& record, uint64_t rolled, double began);
    bool open() const { return open_; }
    uint64_t rolled() const { return dice_.rolled(); }
    double began() const { return began_; }

    // The next roll: the match's dice, or `rigged` when set from outside (the record says so).
    int roll(std::optional<int> rigged = std::nullopt);
    void turn(const TurnRecord& t) { record_.turns.push_back(t); }
    // The last turn's piece came to rest elsewhere: up a ladder (1) or down a snake (-1).
    void landed(int square, int jump) {
        if (record_.turns.empty()) return;
        record_.turns.back().after = square;
        record_.turns.back().jump = jump;
    }
    // The match ended in this order; it is kept.
    void finish(std::vector<int> order);
    // The screen goes: a match not yet ended is kept as abandoned.
    void leave();

    const MatchRecord& record() const { return record_; }
    std::string shortCommitment() const { return match::shortCommitment(record_.commitment); }
    // "Red: 5 sixes in 31 rolls (5.2 expected)", one line a seat.
    std::vector<std::string> luckLines() const;

private:
    void keep(End end);
    MatchRecord record_;
    MatchDice dice_;
    double began_ = 0;
    bool open_ = false;
};

}  // namespace match
