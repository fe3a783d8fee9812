// SPDX-License-Identifier: MIT
#include "SimulatedRecord.h"
#include "ludo/LudoBoard.h"
#include "ludo/MatchState.h"
#include "match/MatchDice.h"

namespace match {

// Plays the simulator's turns again on a fresh match and records what each one did, in the form
// verify() checks. Rolls and tokens are taken as given, while steps, captures and the finishing
// order come from the replayed state, so the turns must be in playing order.
MatchRecord simulatedRecord(int64_t number, uint64_t seed, const std::vector<ludo::Level>& levels,
                            const std::vector<ludo::Turn>& turns) {
    static const ludo::Board board = ludo_board::rulesBoard();
    MatchRecord r;
    r.game = "ludo";
    r.number = number;
    r.seed = seed;
    r.commitment = commitment(seed, number);
    r.end = End::FirstHome;
    const int players = int(levels.size());
    const auto& colours = ludo::turnOrder(players);
    for (int i = 0; i < players; ++i)
        r.seats.push_back(
            {colours[size_t(i)], ludo::kColourName[colours[size_t(i)]], ludo::levelName(levels[size_t(i)]), {}});
    ludo::MatchState m = ludo::MatchState::start(players);
    for (const ludo::Turn& t : turns) {
        ludo::TurnEnd end;
        // A pass is still applied to the state, and its choice of -1 is what the Ludo replay reads
        // as a pass.
        if (t.token < 0) {
            ludo::pass(m, &end);
            r.turns.push_back({t.colour, t.roll, -1, 0, 0, 0});
            continue;
        }
        ludo::play(board, m, t.token, t.roll, &end);
        // The step is read after the play, because the replay compares it with where its own token
        // ends up.
        r.turns.push_back({t.colour, t.roll, t.token, m.steps[size_t(t.token)], end.captured, 0});
        if (m.finished(t.colour)) r.order.push_back(t.colour);
    }
    return r;
}

}  // namespace match
