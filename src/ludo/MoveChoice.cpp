// SPDX-License-Identifier: MIT
#include "MoveChoice.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <optional>
#include "Rules.h"

namespace ludo {

namespace {

constexpr const char* kLevelNames[] = {"easy", "normal", "hard", "oneply", "averaging"};

// Where each colour's tokens stand, as bits by step, so the chance of a hit, which the searches
// ask millions of times a match, takes a few shifts and table look-ups.
class Reach {
public:
    explicit Reach(const MatchState& m) {
        for (int k = 0; k < kTokens; ++k) {
            const int s = m.steps[k];
            if (s == 0) yard_[colourOf(k)] = true;
            // Paths are shorter than 64 squares; a step beyond is nobody's threat.
            else if (s < 64)
                steps_[colourOf(k)] |= uint64_t(1) << s;
        }
    }

    double hitChance(const Board& board, const MatchState& m, int colour, int square) const {
        if (board.safe(square)) return 0;
        // The chance by the twelve steps behind (below), worked out once: no bit count (the build
        // targets processors without the instruction) and no division in the search.
        static constexpr auto kChance = [] {
            std::array<double, 4096> t{};
            for (unsigned behind = 0; behind < t.size(); ++behind) {
                const unsigned one = behind >> 6, two = behind & 63;
                t[behind] = std::popcount(one) / 6.0 + (one & 1 ? 0 : std::popcount(two) / 36.0);
            }
            return t;
        }();
        double miss = 1;
        const Order& order = orderOf(m.players);
        for (int i = 0; i < order.size; ++i) {
            const int o = order.colours[size_t(i)];
            if (o == colour || m.finished(o)) continue;
            const int at = board.stepAt(o, square);
            if (!at) continue;
            // The twelve steps behind: bits 6 to 11 the tokens a roll of 6 to 1 brings there (bit
            // 6 too a yard token a six brings onto the start square), bits 0 to 5 those a six and
            // then a roll of 6 to 1 does.
            const uint64_t behind = ((at >= 12 ? steps_[o] >> (at - 12) : steps_[o] << (12 - at)) & 0xFFF) |
                                    (at == 1 && yard_[o] ? 1u << 6 : 0u);
            miss *= 1 - kChance[behind];
        }
        return 1 - miss;
    }

private:
    std::array<uint64_t, kColours> steps_{};
    std::array<bool, kColours> yard_{};
};

// The square a token stands on, or -1 in its yard or its house (nobody is hit there).
int standing(const Board& board, const MatchState& m, int token) {
    const int c = colourOf(token), s = m.steps[token];
    return s >= 1 && s < board.length(c) ? board.square(c, s) : -1;
}

double tokenHitChance(const Board& board, const MatchState& m, const Reach& reach, int token) {
    const int at = standing(board, m, token);
    return at < 0 ? 0 : reach.hitChance(board, m, colourOf(token), at);
}

double tokenHitChance(const Board& board, const MatchState& m, int token) {
    return tokenHitChance(board, m, Reach(m), token);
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

// Tokens of the colour to play that are worth trying: of several offered tokens on the same
// step (leaving the yard together, say) only the first, since each gives the same match.
unsigned distinctOffers(const MatchState& m, unsigned offered) {
    unsigned out = 0;
    for (int i = 0; i < 4; ++i) {
        if (!(offered >> i & 1)) continue;
        bool seen = false;
        for (int j = 0; j < i; ++j)
            seen = seen || ((out >> j & 1) && m.steps[m.turn * 4 + j] == m.steps[m.turn * 4 + i]);
        if (!seen) out |= 1u << i;
    }
    return out;
}

// ---- the scores ----

// A token out of its yard is worth more than its steps (it turns rolls into moves), the house
// little more than its last steps.
struct TokenWeights {
    double out, home;
};
constexpr TokenWeights kPlainWeights{12, 4};
// Hard, measured with the simulator: leaving the yard counts for twice as much, since a colour
// with more tokens out wastes fewer rolls and can spread its risk; reaching the house nothing
// beyond its steps.
constexpr TokenWeights kHardWeights{25, 0};
constexpr double kDecided = 1e5;

double tokenWorth(int steps, int length, const TokenWeights& w) {
    return steps == 0 ? 0 : steps + w.out + (steps == length ? w.home : 0);
}

// What a colour's tokens are worth, each less `risk` times what it stands to lose before the
// colour plays again.
double worth(const Board& board, const MatchState& m, const Reach& reach, int colour, double risk,
             const TokenWeights& weights) {
    const int n = board.length(colour);
    double v = 0;
    for (int k = colour * 4; k < colour * 4 + 4; ++k) {
        const double token = tokenWorth(m.steps[k], n, weights);
        v += token - (risk > 0 && token > 0 ? risk * tokenHitChance(board, m, reach, k) * token : 0);
    }
    return v;
}

// OnePly's view: our tokens with their risk (`mine`), against every opponent token.
double plainFrom(const Board& board, const MatchState& m, int me, const Reach& reach, double mine) {
    if (m.firstFinished >= 0) return m.firstFinished == me ? kDecided : -kDecided;
    double v = mine;
    const Order& order = orderOf(m.players);
    for (int i = 0; i < order.size; ++i)
        if (order.colours[size_t(i)] != me) v -= worth(board, m, reach, order.colours[size_t(i)], 0, kPlainWeights);
    return v;
}

double plainValue(const Board& board, const MatchState& m, int me) {
    const Reach reach(m);
    return plainFrom(board, m, me, reach, worth(board, m, reach, me, 1, kPlainWeights));
}

// Hard's view, measured with the simulator: the opponents' tokens count with their own risk,
// and in a race for first place the strongest opponent counts most.
constexpr double kRival = 1;        // the opponents' worth counts against us this much
constexpr double kLeader = 0.5;     // of which the strongest opponent's share, their mean the rest
constexpr double kRivalRisk = 0.8;  // an opponent's token counts less by this share of its risk

double hardFrom(const Board& board, const MatchState& m, int me, const Reach& reach, double mine) {
    if (m.firstFinished >= 0) return m.firstFinished == me ? kDecided : -kDecided;
    double sum = 0, best = -1e18;
    int rivals = 0;
    const Order& order = orderOf(m.players);
    for (int i = 0; i < order.size; ++i)
        if (const int c = order.colours[size_t(i)]; c != me && !m.finished(c)) {
            const double w = worth(board, m, reach, c, kRivalRisk, kHardWeights);
            sum += w;
            best = std::max(best, w);
            ++rivals;
        }
    const double theirs = rivals ? kLeader * best + (1 - kLeader) * sum / rivals : 0;
    return mine - kRival * theirs;
}

double hardValue(const Board& board, const MatchState& m, int me) {
    const Reach reach(m);
    return hardFrom(board, m, me, reach, worth(board, m, reach, me, 1, kHardWeights));
}

using Value = double (*)(const Board&, const MatchState&, int me);

// What one of our tokens adds to `value`'s score: its worth less its risk. A move that
// neither captures nor finishes the match changes no other term of OnePly's score; of Hard's
// it changes the opponents' risk too, which the quiet moves below leave to the next search.
double ownTerm(const Board& board, const MatchState& m, const Reach& reach, int token, int steps, Value value) {
    const int c = colourOf(token), n = board.length(c);
    const double w = tokenWorth(steps, n, value == hardValue ? kHardWeights : kPlainWeights);
    if (w <= 0) return 0;
    const double hit = steps >= 1 && steps < n ? reach.hitChance(board, m, c, board.square(c, steps)) : 0;
    return w - hit * w;
}

// A position's score for the colour to play, what each of its tokens adds to it, and where the
// opponents stand (as they still do after a quiet move).
struct Scored {
    double base;
    std::array<double, 4> term;
    Reach reach;
};

Scored scored(const Board& board, const MatchState& m, Value value) {
    Scored s{0, {}, Reach(m)};
    // Our tokens' terms summed as `worth` sums them, so the score is the same to the last bit.
    double mine = 0;
    for (int k = m.turn * 4, i = 0; i < 4; ++i, ++k)
        mine += s.term[i] = ownTerm(board, m, s.reach, k, m.steps[k], value);
    s.base = (value == hardValue ? hardFrom : plainFrom)(board, m, m.turn, s.reach, mine);
    return s;
}

// The score for the colour to play after moving each token in `tried` with the roll: the best
// one's, and the token. The search's most frequent step, so a quiet move is scored from the
// position's score and the moved token's change alone.
std::pair<double, int> bestMove(const Board& board, const MatchState& m, int roll, unsigned tried, Value value,
                                const Scored& now) {
    const int me = m.turn;
    double best = -1e18;
    int token = -1;
    for (int i = 0; i < 4; ++i) {
        if (!(tried >> i & 1)) continue;
        const int k = me * 4 + i;
        // Quiet: no capture and the match not won. Only the moved token's term changes, and the
        // opponents stand where they stood, so the move need not be played.
        const Landing l = landing(board, m, k, roll);
        double v;
        if (!l.count && m.firstFinished < 0 && !(l.kind == MoveKind::EnterHouse && m.home[me] == 3)) {
            v = now.base - now.term[i] + ownTerm(board, m, now.reach, k, l.steps, value);
        } else {
            MatchState after = m;
            play(board, after, k, roll);
            v = value(board, after, me);
        }
        if (v > best) {
            best = v;
            token = k;
        }
    }
    return {best, token};
}

// The offered token whose move leaves the colour to play the best `value` for itself.
int bestNow(const Board& board, const MatchState& m, int roll, unsigned offered, Value value) {
    return bestMove(board, m, roll, distinctOffers(m, offered), value, scored(board, m, value)).second;
}

// ---- the searches: expectimax over the dice ----

// The value for `me` of the match whose colour to play is about to roll, looking `depth`
// rolls ahead: our own rolls take our best move, the opponents answer as OnePly would.
double expected(const Board& board, const MatchState& m, int me, int depth, Value value) {
    if (depth == 0 || m.over() || m.firstFinished >= 0) return value(board, m, me);
    const bool ours = m.turn == me;
    double sum = 0;
    std::optional<Scored> now;  // the mover's score of this position, once a move needs it
    for (int d = 1; d <= 6; ++d) {
        const unsigned offered = offers(board, m, d);
        if (!offered) {
            MatchState next = m;
            pass(next);
            sum += expected(board, next, me, depth - 1, value);
            continue;
        }
        const unsigned tried = distinctOffers(m, offered);
        if (ours && depth > 1) {
            double best = -1e18;
            for (int i = 0; i < 4; ++i) {
                if (!(tried >> i & 1)) continue;
                MatchState mine = m;
                play(board, mine, me * 4 + i, d);
                best = std::max(best, expected(board, mine, me, depth - 1, value));
            }
            sum += best;
            continue;
        }
        if (!ours && !(tried & (tried - 1))) {
            MatchState next = m;  // nothing to weigh
            play(board, next, m.turn * 4 + std::countr_zero(tried), d);
            sum += expected(board, next, me, depth - 1, value);
            continue;
        }
        if (!now) now = scored(board, m, ours ? value : plainValue);
        if (ours) {
            // Our own roll just before the horizon: every move scored where it stands.
            sum += bestMove(board, m, d, tried, value, *now).first;
        } else {
            MatchState next = m;
            play(board, next, bestMove(board, m, d, tried, plainValue, *now).second, d);
            sum += expected(board, next, me, depth - 1, value);
        }
    }
    return sum / 6;
}

int searchMove(const Board& board, const MatchState& m, int roll, unsigned offered, int depth, Value value) {
    const int me = m.turn;
    const unsigned tried = distinctOffers(m, offered);
    if (!(tried & (tried - 1))) return me * 4 + std::countr_zero(tried);  // nothing to weigh
    int best = -1;
    double bestValue = -1e18;
    for (int i = 0; i < 4; ++i) {
        if (!(tried >> i & 1)) continue;
        MatchState after = m;
        play(board, after, me * 4 + i, roll);
        const double v = expected(board, after, me, depth, value);
        if (v > bestValue) {
            bestValue = v;
            best = me * 4 + i;
        }
    }
    return best;
}

// Every opponent's answer and then our own next roll; two players: answer, our roll, answer
// (a roll deeper measured no stronger there).
int hardMove(const Board& board, const MatchState& m, int roll, unsigned offered) {
    return searchMove(board, m, roll, offered, m.players == 2 ? 3 : m.players, hardValue);
}

int averagingMove(const Board& board, const MatchState& m, int roll, unsigned offered) {
    return searchMove(board, m, roll, offered, m.players - 1, plainValue);
}

}  // namespace

std::optional<Level> levelNamed(std::string_view name) {
    for (int i = 0; i < int(std::size(kLevelNames)); ++i)
        if (name == kLevelNames[i]) return Level(i);
    return std::nullopt;
}

const char* levelName(Level level) { return kLevelNames[int(level)]; }

double hitChance(const Board& board, const MatchState& m, int colour, int square) {
    return Reach(m).hitChance(board, m, colour, square);
}

int chooseMove(Level level, const Board& board, const MatchState& now, int roll, unsigned offered, eng::Random& rng) {
    // Once a colour has finished the others race for the next place: the searches count the
    // first colour to finish from here as the winner, whoever finished before (the match
    // screen keeps no record of that, and its choices are the simulator's).
    MatchState m = now;
    m.firstFinished = -1;
    switch (level) {
        case Level::Easy: return easyMove(m, offered, rng);
        case Level::Normal: return normalMove(board, m, roll, offered);
        case Level::Hard: return hardMove(board, m, roll, offered);
        case Level::OnePly: return bestNow(board, m, roll, offered, plainValue);
        case Level::Averaging: return averagingMove(board, m, roll, offered);
    }
    return -1;
}

}  // namespace ludo
