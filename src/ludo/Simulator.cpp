// SPDX-License-Identifier: MIT
#include "Simulator.h"
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include "match/MatchDice.h"

namespace ludo {

int playMatch(const Board& board, int players, const Levels& levels, const std::function<int()>& dice,
              eng::Random& choice, bool toTheEnd, const std::function<void(const Turn&)>& onTurn) {
    MatchState m = MatchState::start(players);
    while (!m.over() && (toTheEnd || m.firstFinished < 0)) {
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

Simulation simulate(const Board& board, const std::vector<Level>& levels, int matches, uint64_t seed,
                    const MatchSeen& onMatch) {
    Simulation s;
    const int players = int(levels.size());
    s.colours = turnOrder(players);
    s.levels = levels;
    s.matches = matches;
    s.wins.assign(players, 0);
    Levels byColour;
    for (int i = 0; i < players; ++i) byColour[s.colours[i]] = levels[i];
    eng::Random seeds(seed * 2 + 1), choice(seed * 2 + 2);
    match::MatchDice dice;
    const auto roll = [&dice] { return dice.roll(); };
    std::vector<Turn> turns;
    const auto count = [&](const Turn& t) {
        s.moves += t.token >= 0;
        if (onMatch) turns.push_back(t);
    };
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < matches; ++i) {
        dice = match::MatchDice(seeds.next());
        turns.clear();
        const int winner = playMatch(board, players, byColour, roll, choice, false, count);
        if (onMatch) onMatch(dice.seed(), turns, winner);
        for (int seat = 0; seat < players; ++seat) s.wins[seat] += s.colours[seat] == winner;
    }
    s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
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
        const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
        ci.push_back(n ? nlohmann::ordered_json{std::max(0.0, centre - half), std::min(1.0, centre + half)}
                       : nlohmann::ordered_json{0.0, 0.0});
    }
    const nlohmann::ordered_json out = {{"players", players},
                                        {"levels", levels},
                                        {"matches", s.matches},
                                        {"wins", s.wins},
                                        {"winRate", rate},
                                        {"ci95", ci},
                                        {"movesPerSecond", s.seconds > 0 ? s.moves / s.seconds : 0.0}};
    return out.dump();
}

}  // namespace ludo
