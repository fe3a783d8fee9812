// SPDX-License-Identifier: MIT
#include "MatchLedger.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include "MatchStore.h"
#include "SavedMatch.h"
#include "platform/services/UtcClock.h"

namespace match {

namespace {

// Carries one match record from begin or resume to the store. While the ledger is open, rolls come
// from the match's dice and turns are added to the record. finish and leave both close it through
// keep, which stamps the length and hands the record over. Once closed, either call does nothing,
// so a finished match is not kept again as abandoned.
std::string isoDate(double seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

}  // namespace

void MatchLedger::begin(const std::string& game, eng::Random& stream, std::vector<SeatRecord> seats, int board) {
    // The open match is kept before its record is overwritten below.
    if (open_) leave();
    record_ = {};
    record_.game = game;
    record_.seed = stream.next();
    // A saved match not yet kept holds its number too.
    record_.number = std::max(MatchStore::nextNumber(), highestSavedNumber() + 1);
    // Needs the seed and the number, so both are set first.
    record_.commitment = commitment(record_.seed, record_.number);
    began_ = eng::UtcClock::now();
    record_.date = isoDate(began_);
    record_.board = board;
    record_.seats = std::move(seats);
    dice_ = MatchDice(record_.seed);
    open_ = true;
}

void MatchLedger::resume(const MatchRecord& record, uint64_t rolled, double began) {
    if (open_) leave();
    record_ = record;
    record_.end = End::Finished;
    dice_ = MatchDice(record_.seed, rolled);
    began_ = began;
    open_ = true;
}

int MatchLedger::roll(std::optional<int> rigged) {
    // The die advances even when the roll is rigged, so the roll count still matches the turns. If
    // the third roll is rigged it uses up index 2, and the fourth is index 3 as it would have
    // been.
    const int face = dice_.roll();
    if (!rigged) return face;
    record_.rigged = true;
    return *rigged;
}

void MatchLedger::finish(std::vector<int> order) {
    if (!open_) return;
    record_.order = std::move(order);
    keep(End::Finished);
}

void MatchLedger::leave() {
    if (open_) keep(End::Abandoned);
}

void MatchLedger::keep(End end) {
    record_.end = end;
    // The clock may have been set back since the start; the length is then 0, not negative.
    record_.seconds = std::max(0.0, eng::UtcClock::now() - began_);
    open_ = false;
    MatchStore::add(record_);
}

std::vector<std::string> MatchLedger::luckLines() const {
    std::vector<std::string> lines;
    for (const SeatRecord& s : record_.seats) {
        const Tally t = record_.tally(s.seat);
        char text[128];
        // Dividing by 6.0 keeps the fraction: 20 rolls expect 3.3 sixes, not 3. A line longer than
        // the buffer is cut, not overrun.
        std::snprintf(text, sizeof text, "%s: %d sixes in %d rolls (%.1f expected)", s.name.c_str(), t.sixes, t.rolls,
                      t.rolls / 6.0);
        lines.push_back(text);
    }
    return lines;
}

}  // namespace match
