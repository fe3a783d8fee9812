// SPDX-License-Identifier: MIT
#pragma once
// A match in progress as it stood after its last completed move, kept in the saved settings (one
// text a game) so that the next start goes on with it as if it had never stopped: its record so
// far, how far its dice have rolled, where the streams its play draws from stand, the stars it
// has handed out and how many of them reached the balance, and the game's own position.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "MatchRecord.h"
#include "platform/core/Random.h"

namespace match {

struct SavedSeat {
    int seat = 0;
    std::string level;                  // "person", or a computer's level
    std::string name;                   // as the match shows it
    std::string character, background;  // Snakes & Ladders: the pieces' pictures, by name
    bool operator==(const SavedSeat&) const = default;
};

struct SavedMatch {
    static constexpr int kVersion = 1;
    std::string game;               // "ludo" or "snakes"
    double began = 0, savedAt = 0;  // UTC seconds
    MatchRecord record;             // its turns so far
    uint64_t rolled = 0;            // rolls of the match's dice so far
    std::vector<SavedSeat> seats;
    std::map<std::string, eng::RandomState> streams;
    std::map<std::string, std::vector<int>> position;  // the game's own, checked by the game
    int handed = 0, paid = 0;                          // stars
    // Ended with stars still flying: only they are left, for the next start to pay.
    bool over = false;
};

// What a game finds wrong in its own part of a kept match (empty: nothing).
using PositionCheck = std::string (*)(const SavedMatch&);
// The game's match kept to continue, when there is one that has not ended, drawing only from
// `streams`, and `check` finds nothing wrong; a damaged or foreign one is refused with one log
// line and forgotten.
std::optional<SavedMatch> kept(const std::string& game, const std::vector<std::string>& streams, PositionCheck check);
// The same, once, when "Continue match" asked for it.
std::optional<SavedMatch> takeResume(const std::string& game, const std::vector<std::string>& streams,
                                     PositionCheck check);
// The game's kept match as it reads, ended or not, its own part unchecked.
std::optional<SavedMatch> readSaved(const std::string& game);
void refuse(const std::string& game, const std::string& why);
// Both are written with the caller's next write to storage, so that a move and the stars it
// paid land in one commit.
void keep(const SavedMatch& m);
void forget(const std::string& game);
// The highest match number a saved match holds (0: none), so that a new match never takes it.
int64_t highestSavedNumber();

// A "Continue match" press asks for it; the game's screen takes it when it starts.
void askResume(const std::string& game);
bool resumeAsked(const std::string& game);
void clearResume();

// Stars a killed match handed out that never reached the balance are paid at the next start,
// in one commit with the saved match that now counts them; a match that had ended goes.
void settleStars();

// "Ludo · 3 players · 5 min ago"
std::string describe(const SavedMatch& m, double now);

}  // namespace match
