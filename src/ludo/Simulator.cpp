// SPDX-License-Identifier: MIT
#include "Simulator.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>
#include "match/MatchDice.h"

namespace ludo {

// Plays whole matches without a screen and measures how often each level wins. playMatch runs one
// match, simulate shares numbered matches out among threads and adds up their results after the
// join, and report writes the totals as JSON. A match draws only from streams made of the seed and
// its own index, so the number of threads changes the time taken but not the wins or moves.
int playMatch(const Board& board, int players, const Levels& levels, const std::function<int()>& dice,
              eng::Random& choice, bool toTheEnd, const std::function<void(const Turn&)>& onTurn) {
    MatchState m = MatchState::start(players);
    while (!m.over() && (toTheEnd || m.firstFinished < 0)) {
        // The colour is copied before the move, because m.turn may have passed on by the time
        // onTurn reports who rolled.
        const int c = m.turn, roll = dice();
        const unsigned offered = offers(board, m, roll);
        int token = -1;
        if (!offered) {
            pass(m);
        } else {
            // A colour nobody plays for (a person's, in a test) moves as Normal would.
            token = chooseMove(levels[c].value_or(Level::Normal), board, m, roll, offered, choice);
            play(board, m, token, roll);
        }
        if (onTurn) onTurn({c, roll, token});
    }
    return m.firstFinished;
}

namespace {

// splitmix64: spreads neighbouring seeds and indices over unrelated generator seeds.
uint64_t mix(uint64_t z) {
    // Unsigned arithmetic wraps, and each step can be undone, so different inputs never give the
    // same output.
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

// Even numbers feed the dice and odd ones the choices: match 3 uses 6 and 7, match 4 uses 8 and 9.
// Within a run no two streams share a seed, and a level that draws more choices does not shift the
// dice.
MatchStreams::MatchStreams(uint64_t seed, uint64_t index)
    : dice(mix(mix(seed) ^ mix(index * 2))), choice(mix(mix(seed) ^ mix(index * 2 + 1))) {}

Simulation simulate(const Board& board, const std::vector<Level>& levels, int matches, uint64_t seed, bool rotate,
                    unsigned threads, const MatchSeen& onMatch) {
    Simulation s;
    const int players = int(levels.size());
    s.colours = turnOrder(players);
    s.levels = levels;
    s.rotated = rotate;
    s.matches = matches;
    s.wins.assign(players, 0);
    // Each match writes only its own slot: the entry that won and the tokens it moved.
    std::vector<int> winner(matches);
    std::vector<long long> moves(matches);
    // What a record of each match needs, handed over in order once every match is played.
    struct Seen {
        uint64_t diceSeed = 0;
        std::vector<Level> levels;
        std::vector<Turn> turns;
        int colour = -1;
    };
    // Without a callback this is empty, so the loop at the end never calls an empty onMatch.
    std::vector<Seen> seen(onMatch ? size_t(matches) : 0);
    std::atomic<int> next{0};
    const auto work = [&] {
        // Each fetch_add hands out an index no other thread gets. Relaxed order is enough, as the
        // results are read only after the join.
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < matches;) {
            const int shift = rotate ? i % players : 0;
            Levels byColour;
            // Entry j moves one seat further each match: with 4 players, match 5 has shift 1 and
            // entry 3 plays the first colour. The seats even out only when the matches are a
            // multiple of the players.
            for (int j = 0; j < players; ++j) byColour[s.colours[(j + shift) % players]] = levels[j];
            MatchStreams streams(seed, uint64_t(i));
            match::MatchDice dice(streams.dice.next());
            const int colour = playMatch(
                board, players, byColour, [&dice] { return dice.roll(); }, streams.choice, false,
                [&](const Turn& t) {
                    // A pass arrives with token -1 and is not counted as a move.
                    moves[i] += t.token >= 0;
                    if (onMatch) seen[size_t(i)].turns.push_back(t);
                });
            if (onMatch) {
                Seen& m = seen[size_t(i)];
                m.diceSeed = dice.seed();
                m.colour = colour;
                // Listed by seat in turn order, not by entry as s.levels is, so a rotated match
                // records who really sat where.
                for (int j = 0; j < players; ++j) m.levels.push_back(*byColour[s.colours[j]]);
            }
            int seat = 0;
            while (seat < players && s.colours[seat] != colour) ++seat;
            // Undoes the shift to get from seat to entry; adding players keeps the remainder from
            // going negative. With 4 players, shift 3 and a win on seat 1, (1 - 3 + 4) % 4 is
            // entry 2.
            winner[i] = (seat - shift + players) % players;
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    if (!threads) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = unsigned(std::min<long long>(threads, matches));
    const auto begin = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too. With no matches the pool stays empty and
    // work returns at once.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    for (int i = 0; i < matches; ++i) {
        ++s.wins[winner[i]];
        s.moves += moves[i];
    }
    // Runs on the calling thread in index order, so onMatch needs no lock.
    for (const Seen& m : seen) onMatch(m.diceSeed, m.levels, m.turns, m.colour);
    return s;
}

std::string report(const Simulation& s) {
    nlohmann::ordered_json players = nlohmann::ordered_json::array(), levels = nlohmann::ordered_json::array(),
                           rate = nlohmann::ordered_json::array(), ci = nlohmann::ordered_json::array();
    for (size_t i = 0; i < s.colours.size(); ++i) {
        players.push_back(kTurn[s.colours[i]]);
        levels.push_back(levelName(s.levels[i]));
        const double n = s.matches, p = n ? s.wins[i] / n : 0, z = 1.96;
        rate.push_back(p);
        // Wilson's interval: sound near 0 and 1 too.
        const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
        // For 50 wins in 100 the centre is 0.5 and the half width about 0.096, giving 0.404 to
        // 0.596.
        const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
        // With no matches the divisions by n above give no usable number, so 0 and 0 are written
        // instead.
        ci.push_back(n ? nlohmann::ordered_json{std::max(0.0, centre - half), std::min(1.0, centre + half)}
                       : nlohmann::ordered_json{0.0, 0.0});
    }
    const nlohmann::ordered_json out = {
        {"players", players},   {"levels", levels},
        {"rotated", s.rotated}, {"matches", s.matches},
        {"wins", s.wins},       {"winRate", rate},
        {"ci95", ci},           {"movesPerSecond", s.seconds > 0 ? s.moves / s.seconds : 0.0}};
    return out.dump();
}

}  // namespace ludo
