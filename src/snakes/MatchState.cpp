// SPDX-License-Identifier: MIT
#include "MatchState.h"
#include <algorithm>
#include "Rules.h"

namespace snakes {

int MatchState::finishedCount() const {
    // The clamp keeps the range inside the array whatever value seats holds; places beyond the
    // seats in play are not counted.
    return int(std::count_if(place.begin(), place.begin() + std::clamp(seats, 0, kSeats), [](int p) { return p > 0; }));
}

void rolled(MatchState& m, int face) {
    // Kept for handOn, whose six rule reads it, so rolled has to come first.
    m.roll = face;
    int& at = m.square[size_t(m.turn)];
    at = squareAfterRoll(at, face, m.squares);
}

std::optional<Jump> landed(MatchState& m) {
    int& at = m.square[size_t(m.turn)];
    const auto jump = jumpFrom(m.board, at);
    if (jump) at = jump->to;
    return jump;
}

void handOn(MatchState& m, int asked) { m.turn = seatAsked(asked, m.roll, m.seats); }

void skipFinished(MatchState& m) {
    std::vector<bool> finished(kSeats);
    for (int i = 0; i < kSeats; ++i) finished[size_t(i)] = m.finished(i);
    m.turn = firstUnfinished(m.turn, m.seats, finished);
}

int finish(MatchState& m, int seat) {
    m.square[size_t(seat)] = m.squares;
    // The seat must not be placed yet, or it would count itself: after two finishers this one gets
    // 3.
    return m.place[size_t(seat)] = m.finishedCount() + 1;
}

AfterFinish afterFinish(const MatchState& m) {
    const int f = m.finishedCount();
    // With four seats, two finishers mean PlayOn, three LastWalksHome and four Over; a single seat
    // always gives Over.
    if (f < m.seats - 1) return AfterFinish::PlayOn;
    if (m.seats >= 2 && f == m.seats - 1) return AfterFinish::LastWalksHome;
    return AfterFinish::Over;
}

int lastSeat(const MatchState& m) {
    for (int i = 0; i < m.seats; ++i)
        if (!m.finished(i)) return i;
    return -1;
}

int winner(const MatchState& m) {
    for (int i = 0; i < kSeats; ++i)
        if (m.place[size_t(i)] == 1) return i;
    return -1;
}

}  // namespace snakes
