// SPDX-License-Identifier: MIT
#pragma once
// What the kept matches of one game add up to, for the statistics page: matches played, wins
// per person seat, the persons' win rate against each computer level, the longest run of
// matches a person won, and the last matches.
#include <map>
#include <string>
#include <vector>
#include "MatchRecord.h"

namespace match {

struct Statistics {
    int played = 0;  // finished and abandoned
    int abandoned = 0;
    std::map<std::string, int> winsBySeat;  // person seats by name
    struct Against {
        int matches = 0, won = 0;  // finished matches with a computer of that level; won by a person
    };
    std::map<std::string, Against> againstLevel;
    int longestStreak = 0;          // finished matches in a row won by a person
    std::vector<MatchRecord> last;  // newest first, at most 20
};

// `newestFirst`: the kept summaries of every game, newest first.
Statistics statistics(const std::vector<MatchRecord>& newestFirst, const std::string& game);

// A line for the list of last matches: "#12  2027-01-01 14:05  Red won, 4 seats".
std::string listLine(const MatchRecord& r);
// The record as the page shows it, a line each.
std::vector<std::string> recordLines(const MatchRecord& r);

}  // namespace match
