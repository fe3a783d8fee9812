// SPDX-License-Identifier: MIT
#include "Verify.h"
#include <algorithm>
#include "ludo/LudoBoard.h"
#include "ludo/MatchState.h"
#include "ludo/Rules.h"
#include "match/MatchDice.h"
#include "snakes/BoardTables.h"
#include "snakes/MatchState.h"

namespace match {

namespace {

// Checks a match record by playing it again from its seed. verify() tests the commitment, then
// runs the Ludo or the Snakes & Ladders replay, which walks the turns in order and stops at the
// first whose seat, roll or outcome differs from the rules. After the last turn the way the match
// ended and the finishing order are compared. Each replay draws from one MatchDice exactly once
// per turn; an extra or a missing draw would shift every later roll.
std::string at(size_t turn) { return "turn " + std::to_string(turn + 1) + ": "; }

// The verdict carries the index from zero while the text counts from one: index 4 reads "turn 5:
// ".
Verdict differs(size_t turn, const std::string& what) { return {false, int(turn), at(turn) + what}; }

// The roll the seed gives for this turn, against the recorded one.
std::optional<Verdict> checkRoll(MatchDice& dice, const TurnRecord& t, size_t i) {
    const int roll = dice.roll();
    if (roll == t.roll) return std::nullopt;
    return differs(i, "the record rolls " + std::to_string(t.roll) + ", the seed gives " + std::to_string(roll));
}

Verdict ludoReplay(const MatchRecord& r) {
    const int players = int(r.seats.size());
    if (players < 2 || players > 4)
        return {false, 0, "a Ludo match has two to four seats, the record " + std::to_string(players)};
    static const ludo::Board board = ludo_board::rulesBoard();
    MatchDice dice(r.seed);
    ludo::MatchState m = ludo::MatchState::start(players);
    std::vector<int> order;
    for (size_t i = 0; i < r.turns.size(); ++i) {
        const TurnRecord& t = r.turns[i];
        // Tested before anything else in the turn, so turns recorded after the end are refused. A
        // first-home match is over at its first finisher, even though the rules could play on.
        if (m.over() || (r.end == End::FirstHome && m.firstFinished >= 0))
            return differs(i, "the match was already over");
        if (t.seat != m.turn)
            return differs(i, "the record gives the turn to seat " + std::to_string(t.seat) + ", the rules to seat " +
                                  std::to_string(m.turn));
        // Comes before the roll is used, so the rules below only see a roll that the seed really
        // gave.
        if (auto v = checkRoll(dice, t, i)) return *v;
        const unsigned offered = ludo::offers(board, m, t.roll);
        ludo::TurnEnd end;
        if (t.choice < 0) {
            // Passing is not a free choice: it is accepted only when no token has its bit set in
            // the mask.
            if (offered) return differs(i, "the record passes, but a token could use the roll");
            ludo::pass(m, &end);
        } else {
            // Choices number the tokens across all colours. With four tokens per colour, choice 9
            // on colour 2's turn is numeral 1, tested as bit 1. The range check must precede the
            // shift; it also refuses another colour's token.
            const int numeral = t.choice - m.turn * ludo::kTokensPerColour;
            if (numeral < 0 || numeral >= ludo::kTokensPerColour || !(offered & (1u << numeral)))
                return differs(i, "token " + std::to_string(t.choice) + " cannot play a " + std::to_string(t.roll));
            // Kept from before play(), which can hand the turn on, so that the finish is credited
            // to the colour that moved.
            const int colour = m.turn;
            ludo::play(board, m, t.choice, t.roll, &end);
            if (m.steps[size_t(t.choice)] != t.after)
                return differs(i, "the record moves to step " + std::to_string(t.after) + ", the rules to " +
                                      std::to_string(m.steps[size_t(t.choice)]));
            if (m.finished(colour)) order.push_back(colour);
        }
        if (end.captured != t.captured) return differs(i, "the captures differ from the rules'");
    }
    const int n = int(r.turns.size());
    // An abandoned record may stop at any point and skips both end checks, but its finishing order
    // so far must still match.
    if (r.end == End::Finished && !m.over()) return {false, n, "the record ends before the match did"};
    if (r.end == End::FirstHome && m.firstFinished < 0) return {false, n, "the record ends before a colour finished"};
    if (order != r.order) return {false, n, "the finishing order differs from the rules'"};
    return {true, n, ""};
}

Verdict snakesReplay(const MatchRecord& r) {
    const int seats = int(r.seats.size());
    // Checked before the replay, since the board and the seat count go straight into the match
    // state.
    if (seats < 2 || seats > snakes::kSeats || r.board < 0 || r.board >= snakes::kBoardCount)
        return {false, 0, "a Snakes & Ladders match has two to eight seats on one of the boards"};
    MatchDice dice(r.seed);
    snakes::MatchState m;
    m.board = r.board;
    m.seats = seats;
    std::vector<int> order;
    bool over = false;
    for (size_t i = 0; i < r.turns.size(); ++i) {
        const TurnRecord& t = r.turns[i];
        if (over) return differs(i, "the match was already over");
        const int seat = m.turn;
        if (t.seat != seat)
            return differs(i, "the record gives the turn to seat " + std::to_string(t.seat) + ", the rules to seat " +
                                  std::to_string(seat));
        if (auto v = checkRoll(dice, t, i)) return *v;
        snakes::rolled(m, t.roll);
        const auto jump = snakes::landed(m);
        // Uses the record's coding: 1 for a ladder, -1 for the other kind of jump, 0 for none. The
        // square is compared only after the roll and the landing have both been applied.
        const int kind = !jump ? 0 : jump->kind == snakes::JumpKind::Ladder ? 1 : -1;
        if (m.square[size_t(seat)] != t.after || kind != t.jump)
            return differs(i, "the record moves to square " + std::to_string(t.after) + ", the rules to " +
                                  std::to_string(m.square[size_t(seat)]));
        if (m.square[size_t(seat)] == m.squares) {
            snakes::finish(m, seat);
            order.push_back(seat);
            // When one seat is left to walk home, it is placed last without a turn of its own. The
            // state is then asked again, because that finish can be what ends the match.
            if (snakes::afterFinish(m) == snakes::AfterFinish::LastWalksHome) {
                order.push_back(snakes::lastSeat(m));
                snakes::finish(m, order.back());
            }
            if (snakes::afterFinish(m) == snakes::AfterFinish::Over) {
                over = true;
                // Skips handing the turn on; a further recorded turn then fails the check at the
                // top of the loop.
                continue;
            }
        }
        snakes::handOn(m, seat + 1);
        snakes::skipFinished(m);
    }
    const int n = int(r.turns.size());
    // Unlike in Ludo, a first-home ending gets no case of its own: any end but an abandoned one
    // needs the match to be over.
    if (r.end != End::Abandoned && !over) return {false, n, "the record ends before the match did"};
    if (order != r.order) return {false, n, "the finishing order differs from the rules'"};
    return {true, n, ""};
}

}  // namespace

Verdict verify(const MatchRecord& r) {
    // Comes first because every roll is derived from the seed: a replay proves nothing about a
    // seed that does not fit the commitment.
    if (commitment(r.seed, r.number) != r.commitment)
        return {false, 0, "the commitment is not SHA-256 of the seed and the match's number"};
    Verdict v = r.game == "ludo" ? ludoReplay(r) : snakesReplay(r);
    // A successful replay leaves the message empty and puts the number of turns in the verdict, so
    // the summary is written here for both games.
    if (v.ok)
        v.message = "every roll and the result match: " + std::to_string(v.turns) + " turns, " +
                    (r.end == End::Abandoned ? "abandoned" : "finished");
    return v;
}

}  // namespace match
