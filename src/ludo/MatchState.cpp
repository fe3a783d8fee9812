// SPDX-License-Identifier: MIT
#include "MatchState.h"
#include "Rules.h"

namespace ludo {

namespace {

// The turn goes to `next`, past finished colours; one colour left ends the match. A capture
// gives the mover another roll after that.
void endTurn(MatchState& m, int next, int capturer, TurnEnd* end) {
    const auto& order = turnOrder(m.players);
    int finished = 0;
    for (int c : order) finished += m.finished(c);
    if (finished >= m.players - 1) {
        m.turn = -1;
        return;
    }
    m.turn = next;
    if (m.finished(next)) {
        if (end) end->passedFinished = true;
        size_t i = 0;
        while (order[i] != next) ++i;
        do i = (i + 1) % order.size();
        while (m.finished(order[i]));
        m.turn = order[i];
    }
    if (capturer >= 0) m.turn = capturer;
}

int nextInOrder(int players, int colour) {
    const auto& order = turnOrder(players);
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == colour) return order[(i + 1) % order.size()];
    return colour;
}

}  // namespace

MatchState MatchState::start(int players) {
    MatchState m;
    m.players = playerCount(players);
    m.turn = m.players == 3 ? Yellow : Red;
    return m;
}

unsigned offers(const Board& board, const MatchState& m, int roll) {
    if (m.over()) return 0;
    const int c = m.turn, n = board.length(c);
    unsigned bits = 0;
    for (int i = 0; i < 4; ++i)
        if (canUse(m.steps[c * 4 + i], n, roll)) bits |= 1u << i;
    return bits;
}

int play(const Board& board, MatchState& m, int token, int roll, TurnEnd* end) {
    const int c = colourOf(token), n = board.length(c);
    int& s = m.steps[token];
    const MoveKind kind = moveKind(s, n, roll);
    s = kind == MoveKind::LeaveYard ? 1 : s + roll;
    int captured = 0;
    if (kind == MoveKind::EnterHouse) {
        if (++m.home[c] == 4 && m.firstFinished < 0) m.firstFinished = c;
    } else if (const int at = board.square(c, s); !board.safe(at)) {
        for (int o : turnOrder(m.players)) {
            if (o == c) continue;
            for (int k = o * 4; k < o * 4 + 4; ++k)
                if (m.steps[k] > 0 && board.square(o, m.steps[k]) == at) {
                    m.steps[k] = 0;
                    ++captured;
                    if (end) end->captured |= 1u << k;
                }
        }
    }
    endTurn(m, rollsAgain(kind, roll) ? c : nextInOrder(m.players, c), captured ? c : -1, end);
    return captured;
}

void pass(MatchState& m, TurnEnd* end) { endTurn(m, nextInOrder(m.players, m.turn), -1, end); }

}  // namespace ludo
