// SPDX-License-Identifier: MIT
#include "MatchStatistics.h"
#include <algorithm>
#include <cstdio>
#include <set>

namespace match {

namespace {

// Folds the kept matches of one game into totals and turns single records into text for the page.
// The totals take one pass from oldest to newest, because a streak depends on the order of play,
// then a second from the newest for the short list. Both text builders share the helpers that name
// a seat and shorten the date, and nothing is kept between calls.
constexpr size_t kLast = 20;

bool personWon(const MatchRecord& r) {
    // front() of an empty vector is undefined, so a match without a finishing order counts as not
    // won.
    if (r.order.empty()) return false;
    const SeatRecord* s = r.seatOf(r.order.front());
    return s && s->level == "person";
}

std::string seatName(const MatchRecord& r, int seat) {
    const SeatRecord* s = r.seatOf(seat);
    // Seats count from 0 but are shown from 1: seat 2 without an entry reads "seat 3".
    return s ? s->name : "seat " + std::to_string(seat + 1);
}

// "2027-01-01 14:05" of the ISO date.
std::string when(const MatchRecord& r) {
    // "2027-01-01T14:05" is exactly 16 characters: 10 of date, a separator that is skipped, 5 of
    // time. A shorter text is shown as it stands.
    return r.date.size() >= 16 ? r.date.substr(0, 10) + " " + r.date.substr(11, 5) : r.date;
}

}  // namespace

Statistics statistics(const std::vector<MatchRecord>& newestFirst, const std::string& game) {
    Statistics st;
    int streak = 0;
    // Oldest first for the streaks.
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
        const MatchRecord& r = *it;
        if (r.game != game) continue;
        ++st.played;
        // An abandoned match neither extends nor breaks a streak: won, abandoned, won is a run of
        // 2.
        if (r.end == End::Abandoned) {
            ++st.abandoned;
            continue;
        }
        // A match of computers alone says nothing of how persons do against them.
        const auto isPerson = [](const SeatRecord& s) { return s.level == "person"; };
        if (std::none_of(r.seats.begin(), r.seats.end(), isPerson)) continue;
        const bool won = personWon(r);
        if (won) st.winsBySeat[seatName(r, r.order.front())]++;
        // A set, so three "easy" computers make one match against "easy", while one "easy" and one
        // "hard" count once for each level.
        std::set<std::string> levels;
        for (const SeatRecord& s : r.seats)
            if (!isPerson(s)) levels.insert(s.level);
        for (const std::string& level : levels) {
            st.againstLevel[level].matches++;
            st.againstLevel[level].won += won;
        }
        streak = won ? streak + 1 : 0;
        st.longestStreak = std::max(st.longestStreak, streak);
    }
    for (const MatchRecord& r : newestFirst)
        if (r.game == game && st.last.size() < kLast) st.last.push_back(r);
    return st;
}

std::string listLine(const MatchRecord& r) {
    std::string what = r.end == End::Abandoned ? "abandoned"
                       : r.order.empty()       ? "no winner"
                                               : seatName(r, r.order.front()) + " won";
    return "#" + std::to_string(r.number) + "  " + when(r) + "  " + what + ", " + std::to_string(r.seats.size()) +
           " seats";
}

std::vector<std::string> recordLines(const MatchRecord& r) {
    std::vector<std::string> lines;
    lines.push_back(std::string(r.game == "ludo" ? "Ludo" : "Snakes & Ladders") + " #" + std::to_string(r.number) +
                    ", " + when(r) + " UTC");
    char text[160];
    // The fraction of a second is dropped: 125.7 seconds reads 2:05.
    std::snprintf(text, sizeof text, "%s after %d:%02d", r.end == End::Abandoned ? "Abandoned" : "Finished",
                  int(r.seconds) / 60, int(r.seconds) % 60);
    lines.push_back(text);
    std::string order = "Order:";
    for (int seat : r.order) order += " " + seatName(r, seat);
    lines.push_back(r.order.empty() ? "Order: none" : order);
    for (const SeatRecord& s : r.seats) {
        const Tally t = r.tally(s.seat);
        if (r.game == "ludo")
            std::snprintf(text, sizeof text, "%s (%s): %d rolls, %d sixes, %d captures", s.name.c_str(),
                          s.level.c_str(), t.rolls, t.sixes, t.captures);
        else
            std::snprintf(text, sizeof text, "%s (%s): %d rolls, %d sixes, %d ladders, %d snakes", s.name.c_str(),
                          s.level.c_str(), t.rolls, t.sixes, t.ladders, t.snakes);
        lines.push_back(text);
    }
    // The 64 hex digits in two halves, each a line that fits across the panel.
    lines.push_back("Dice commitment (SHA-256):");
    lines.push_back(r.commitment.substr(0, 32));
    // substr throws when it starts past the end, so a short commitment gives an empty second line
    // instead.
    lines.push_back(r.commitment.size() > 32 ? r.commitment.substr(32) : "");
    lines.push_back("Dice seed " + std::to_string(r.seed));
    return lines;
}

}  // namespace match
