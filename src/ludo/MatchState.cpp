// SPDX-License-Identifier: MIT
#include "MatchState.h"
#include "Rules.h"

namespace ludo {

namespace {

// The turn goes to `next`, past finished colours; one colour left ends the match. A capture
// gives the mover another roll after that.
void endTurn(MatchState& m, int next, int capturer, TurnEnd* end) {
    const Order& order = orderOf(m.players);
    int finished = 0;
    for (int i = 0; i < order.size; ++i) finished += m.finished(order.colours[size_t(i)]);
    // With four players, three finished colours end the match. Returning here also drops any extra
    // roll.
    if (finished >= m.players - 1) {
        m.turn = -1;
        return;
    }
    m.turn = next;
    if (m.finished(next)) {
        if (end) end->passedFinished = true;
        int c = next;
        // This loop ends because the check above leaves at least two colours unfinished.
        do c = order.next[size_t(c)];
        while (m.finished(c));
        m.turn = c;
    }
    // Comes last so that a capture overrides the next colour. The capturer cannot be finished: the
    // token that captured is still on the board.
    if (capturer >= 0) m.turn = capturer;
}

}  // namespace

MatchState MatchState::start(int players) {
    MatchState m;
    m.players = playerCount(players);
    m.turn = m.players == 3 ? Yellow : Red;
    return m;
}

unsigned offers(const Board& board, const MatchState& m, int roll) {
    // A finished match has turn -1, which must not index the board or the steps.
    if (m.over()) return 0;
    const int c = m.turn, n = board.length(c);
    unsigned bits = 0;
    for (int i = 0; i < 4; ++i)
        if (canUse(m.steps[c * 4 + i], n, roll)) bits |= 1u << i;
    return bits;
}

Landing landing(const Board& board, const MatchState& m, int token, int roll) {
    const int c = colourOf(token), n = board.length(c), s = m.steps[token];
    Landing l{moveKind(s, n, roll), 0, 0, 0};
    // Leaving the yard lands on step 1 whatever the roll; otherwise step 10 with a 4 gives 14.
    l.steps = l.kind == MoveKind::LeaveYard ? 1 : s + roll;
    if (l.kind == MoveKind::EnterHouse) return l;
    if (const int at = board.square(c, l.steps); !board.safe(at)) {
        // A path passes a square once: the opponents there stand on that one step of theirs.
        const Order& order = orderOf(m.players);
        for (int i = 0; i < order.size; ++i) {
            const int o = order.colours[size_t(i)], step = board.stepAt(o, at);
            // Step 0 means that colour's path misses the square. Without this test it would match
            // every token in that colour's yard.
            if (o == c || !step) continue;
            for (int k = o * 4; k < o * 4 + 4; ++k)
                if (m.steps[k] == step) {
                    l.captured |= 1u << k;
                    ++l.count;
                }
        }
    }
    return l;
}

int play(const Board& board, MatchState& m, int token, int roll, TurnEnd* end) {
    const int c = colourOf(token);
    // Worked out before the counters change, since landing reads the mover's old step.
    const Landing l = landing(board, m, token, roll);
    m.steps[token] = l.steps;
    if (l.kind == MoveKind::EnterHouse && ++m.home[c] == 4 && m.firstFinished < 0) m.firstFinished = c;
    for (int k = 0; k < kTokens; ++k)
        if (l.captured >> k & 1) m.steps[k] = 0;
    if (end) end->captured |= l.captured;
    // A last token entering the house may name its own colour as next; endTurn then skips it as
    // finished. That is why home is counted first.
    endTurn(m, rollsAgain(l.kind, roll) ? c : orderOf(m.players).next[size_t(c)], l.count ? c : -1, end);
    return l.count;
}

void pass(MatchState& m, TurnEnd* end) { endTurn(m, orderOf(m.players).next[size_t(m.turn)], -1, end); }

}  // namespace ludo
