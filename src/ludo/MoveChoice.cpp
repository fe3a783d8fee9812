// SPDX-License-Identifier: MIT
#include "MoveChoice.h"
#include <algorithm>
#include <bit>
#include "Rules.h"

namespace ludo {

namespace {

constexpr const char* kLevelNames[] = {"easy", "normal", "hard"};

// The square a token stands on, or -1 in its yard or its house (nobody is hit there).
int standing(const Board& board, const MatchState& m, int token) {
    const int c = colourOf(token), s = m.steps[token];
    return s >= 1 && s < board.length(c) ? board.square(c, s) : -1;
}

double tokenHitChance(const Board& board, const MatchState& m, int token) {
    const int at = standing(board, m, token);
    return at < 0 ? 0 : hitChance(board, m, colourOf(token), at);
}

// On the track the colours share (where opponents can reach it), not yet in its home column.
bool onSharedTrack(const Board& board, const MatchState& m, int token) {
    const int at = standing(board, m, token);
    if (at < 0) return false;
    for (int o = 0; o < kColours; ++o)
        if (o != colourOf(token) && board.stepAt(o, at)) return true;
    return false;
}

int easyMove(const MatchState& m, unsigned offered, eng::Random& rng) {
    int pick = rng.range(0, std::popcount(offered));
    for (int i = 0; i < 4; ++i)
        if ((offered >> i & 1) && pick-- == 0) return m.turn * 4 + i;
    return -1;
}

int normalMove(const Board& board, const MatchState& m, int roll, unsigned offered) {
    const int c = m.turn, n = board.length(c);
    int best = -1;
    double bestScore = -1e18;
    for (int i = 0; i < 4; ++i) {
        if (!(offered >> i & 1)) continue;
        const int k = c * 4 + i, s = m.steps[k];
        MatchState after = m;
        const int captured = play(board, after, k, roll);
        const MoveKind kind = moveKind(s, n, roll);
        const double before = tokenHitChance(board, m, k), then = tokenHitChance(board, after, k);
        double score;
        if (captured)
            score = 6000 + captured * 100 + s;
        else if (kind == MoveKind::EnterHouse)
            score = 5000;
        else if (kind == MoveKind::LeaveYard)
            score = 4000;
        else if (before > 0 && then == 0)
            score = 3000 + s;  // the furthest threatened token first
        else if (then == 0)
            score = 2000 + (onSharedTrack(board, m, k) ? 100 + s : s * 0.01);
        else
            score = 1000 - then * 500 + s * 0.01;
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best;
}

// ---- Hard: expectimax over the dice ----

// Measured with the simulator against Easy and Normal: a token out of its yard is worth far
// more than its steps (it turns rolls into moves), the house little more than its last steps.
constexpr double kOut = 20;     // a token on the board is worth its steps and this
constexpr double kHome = 4;     // and in the house this more
constexpr double kRival = 0.7;  // the opponents' mean worth counts against us this much
constexpr double kDecided = 1e5;

// What a colour's tokens are worth, less (with `risk`) what each stands to lose before the
// colour plays again.
double worth(const Board& board, const MatchState& m, int colour, bool risk) {
    const int n = board.length(colour);
    double v = 0;
    for (int k = colour * 4; k < colour * 4 + 4; ++k) {
        const int s = m.steps[k];
        if (s == 0) continue;
        const double token = s + kOut + (s == n ? kHome : 0);
        v += token - (risk ? tokenHitChance(board, m, k) * token : 0);
    }
    return v;
}

double evaluate(const Board& board, const MatchState& m, int me) {
    if (m.firstFinished >= 0) return m.firstFinished == me ? kDecided : -kDecided;
    double theirs = 0;
    int rivals = 0;
    for (int c : turnOrder(m.players))
        if (c != me) {
            theirs += worth(board, m, c, false);
            ++rivals;
        }
    return worth(board, m, me, true) - kRival * theirs / rivals;
}

// The value for `me` of the match whose colour to play is about to roll, looking `depth`
// rolls ahead.
double expected(const Board& board, const MatchState& m, int me, int depth) {
    if (depth == 0 || m.over() || m.firstFinished >= 0) return evaluate(board, m, me);
    double sum = 0;
    for (int d = 1; d <= 6; ++d) {
        const unsigned offered = offers(board, m, d);
        MatchState next = m;
        if (!offered) {
            pass(next);
            sum += expected(board, next, me, depth - 1);
        } else if (m.turn == me) {
            double best = -1e18;
            for (int i = 0; i < 4; ++i) {
                if (!(offered >> i & 1)) continue;
                MatchState mine = m;
                play(board, mine, me * 4 + i, d);
                best = std::max(best, expected(board, mine, me, depth - 1));
            }
            sum += best;
        } else {
            play(board, next, normalMove(board, m, d, offered), d);
            sum += expected(board, next, me, depth - 1);
        }
    }
    return sum / 6;
}

int hardMove(const Board& board, const MatchState& m, int roll, unsigned offered) {
    const int me = m.turn;
    // Far enough to see every opponent answer once.
    const int depth = m.players == 2 ? 3 : m.players - 1;
    int best = -1;
    double bestValue = -1e18;
    for (int i = 0; i < 4; ++i) {
        if (!(offered >> i & 1)) continue;
        MatchState after = m;
        play(board, after, me * 4 + i, roll);
        const double v = expected(board, after, me, depth);
        if (v > bestValue) {
            bestValue = v;
            best = me * 4 + i;
        }
    }
    return best;
}

}  // namespace

std::optional<Level> levelNamed(std::string_view name) {
    for (int i = 0; i < 3; ++i)
        if (name == kLevelNames[i]) return Level(i);
    return std::nullopt;
}

const char* levelName(Level level) { return kLevelNames[int(level)]; }

double hitChance(const Board& board, const MatchState& m, int colour, int square) {
    if (board.safe(square)) return 0;
    double miss = 1;
    for (int o : turnOrder(m.players)) {
        if (o == colour || m.finished(o)) continue;
        const int at = board.stepAt(o, square);
        if (!at) continue;
        unsigned one = 0, two = 0;  // the rolls that hit at once, and the second rolls after a six
        for (int k = o * 4; k < o * 4 + 4; ++k) {
            const int s = m.steps[k];
            if (s == 0) {
                if (at == 1) one |= 1u << 6;
            } else if (s < at) {
                const int gap = at - s;
                if (gap <= 6)
                    one |= 1u << gap;
                else if (gap <= 12)
                    two |= 1u << (gap - 6);
            }
        }
        const double p = std::popcount(one) / 6.0 + (one >> 6 & 1 ? 0 : std::popcount(two) / 36.0);
        miss *= 1 - p;
    }
    return 1 - miss;
}

int chooseMove(Level level, const Board& board, const MatchState& m, int roll, unsigned offered, eng::Random& rng) {
    switch (level) {
        case Level::Easy: return easyMove(m, offered, rng);
        case Level::Normal: return normalMove(board, m, roll, offered);
        case Level::Hard: return hardMove(board, m, roll, offered);
    }
    return -1;
}

}  // namespace ludo
