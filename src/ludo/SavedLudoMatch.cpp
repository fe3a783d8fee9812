// SPDX-License-Identifier: MIT
#include "SavedLudoMatch.h"
#include <algorithm>
#include "GameManager.h"
#include "LudoBoard.h"
#include "MainMenu.h"
#include "SeatSettings.h"
#include "TokenCode.h"
#include "platform/core/GameObject.h"
#include "platform/input/Button.h"
#include "platform/services/UtcClock.h"
#include "platform/storage/Prefs.h"

using namespace ludo;

namespace {

// Turns the running match into lists of integers and back, and vets a kept match before it is
// used. saveMatch writes the lists into `position` under fixed keys, wrongIn holds the same keys
// against the board and the rules, and resumeFrom copies them into the screen's fields. resumeFrom
// checks nothing itself, so it needs a match that has passed wrongIn. A key added to one of the
// three belongs in the other two as well.
constexpr const char* kGame = "ludo";
// What a match draws from besides its dice: the next match's seed, the easy computer's picks
// and the tumbling faces.
const std::vector<std::string> kStreams = {"ludo", "ludoComputer", "ludo.tumble"};

bool sized(const std::vector<int>& v, size_t n) { return v.size() == n; }

// What is wrong with the position, or empty.
std::string wrongIn(const match::SavedMatch& m) {
    const auto& p = m.position;
    for (const char* key : {"players", "turn", "steps", "home", "order", "winAds", "mover"})
        if (!p.contains(key)) return std::string("no ") + key;
    // Lengths come before any element is read, because the checks below and resumeFrom index these
    // lists directly. `order` is left out, since its length varies with the colours that have
    // finished; it is compared as a whole further down.
    if (!sized(p.at("players"), 1) || !sized(p.at("turn"), 1) || !sized(p.at("steps"), kTokens) ||
        !sized(p.at("home"), kColours) || !sized(p.at("winAds"), 2) || !sized(p.at("mover"), 1))
        return "a list of the wrong length";
    const int players = p.at("players")[0];
    if (players < 2 || players > 4) return "players";
    if (m.record.board != 0) return "board";
    const auto& order = turnOrder(players);
    if (m.seats.size() != order.size()) return "seats";
    for (size_t i = 0; i < order.size(); ++i) {
        const match::SavedSeat& s = m.seats[i];
        const auto level = levelNamed(s.level);
        // "person" names no level, so its text lets it through. The yardstick levels do have
        // names, but lie at or past kSeatLevels and are refused.
        if (s.seat != order[i] || (s.level != "person" && (!level || int(*level) >= kSeatLevels))) return "seat";
    }
    const Board board = ludo_board::rulesBoard();
    const auto& steps = p.at("steps");
    std::vector<int> finished;
    for (int c = 0; c < kColours; ++c) {
        int home = 0;
        for (int k = c * kTokensPerColour; k < (c + 1) * kTokensPerColour; ++k) {
            // resumeFrom uses steps - 1 as an index into the colour's path, so the range matters
            // there. A colour outside the match may hold only zeros.
            if (steps[k] < 0 || steps[k] > board.length(c) || (steps[k] && !inPlay(c, players))) return "steps";
            home += steps[k] == board.length(c);
        }
        // The stored count must agree with the steps: tokens at length, length, 5 and 0 make 2, so
        // a stored 3 is refused.
        if (p.at("home")[c] != home) return "home";
        if (home == kTokensPerColour) finished.push_back(c);
    }
    const int turn = p.at("turn")[0];
    const bool turnFinished = std::find(finished.begin(), finished.end(), turn) != finished.end();
    // At least two colours must still be playing: with 4 players, 2 finished colours pass and 3 do
    // not.
    if (!inPlay(turn, players) || turnFinished || int(finished.size()) >= players - 1) return "turn";
    std::vector<int> said = p.at("order");
    // `finished` was filled in rising colour order, so sorting the copy compares which colours
    // finished, not their sequence: {2, 0} becomes {0, 2}. A duplicate fails too.
    std::sort(said.begin(), said.end());
    if (said != finished) return "finishing order";
    for (int flag : p.at("winAds"))
        if (flag != 0 && flag != 1) return "win panels";
    if (p.at("mover")[0] < -1 || p.at("mover")[0] >= kTokens) return "mover";
    return {};
}

}  // namespace

namespace ludo {

std::optional<match::SavedMatch> savedMatch() { return match::kept(kGame, kStreams, wrongIn); }

std::optional<match::SavedMatch> takeResume() { return match::takeResume(kGame, kStreams, wrongIn); }

}  // namespace ludo

void GameManager::saveMatch() {
    if (playTurn == "NONE") {
        match::forget(kGame);
        eng::Prefs::Save();
        return;
    }
    // Without an open ledger nothing is written, and whatever was kept earlier stays.
    if (!ledger_.open()) return;
    match::SavedMatch m;
    m.game = kGame;
    m.began = ledger_.began();
    m.savedAt = eng::UtcClock::now();
    m.record = ledger_.record();
    m.rolled = ledger_.rolled();
    for (const match::SeatRecord& s : m.record.seats) m.seats.push_back({s.seat, s.level, s.name, {}, {}});
    for (const std::string& name : kStreams) m.streams[name] = eng::RandomSource::make(name).state();
    const MatchState state = matchState();
    m.position["players"] = {state.players};
    m.position["turn"] = {state.turn};
    m.position["steps"].assign(state.steps.begin(), state.steps.end());
    m.position["home"].assign(state.home.begin(), state.home.end());
    m.position["order"] = finishOrder_;
    m.position["winAds"] = {WinAd1, WinAd2};
    m.position["mover"] = {moverToken()};
    match::keep(m);
    eng::Prefs::Save();
}

void GameManager::resumeFrom(const match::SavedMatch& saved) {
    const match::SavedMatch* m = &saved;
    const auto& p = m->position;
    MainMenu::howManyPlayers = p.at("players")[0];
    // The match's own seats: the computer colours play as they did.
    for (const match::SavedSeat& s : m->seats) setSeatLevel(s.seat, levelNamed(s.level));
    for (const auto& [name, state] : m->streams) eng::RandomSource::make(name).restore(state);
    ledger_.resume(m->record, m->rolled, m->began);
    for (int k = 0; k < kTokens; ++k) {
        const int c = colourOf(k), s = p.at("steps")[k];
        Steps[k] = s;
        // Step 1 is index 0 of the path. A token at step 0 has no square, so it goes to its own
        // place in Pos and its Col reads "none".
        GameObject* square = s > 0 ? PathBlocks[c][s - 1] : nullptr;
        TokenCodeBase::Col[k] = square ? square->name : "none";
        if (token[k]) token[k]->setPosition(square ? square->position() : Pos[k]);
        // A step count equal to the path's size means the token is home, so it can no longer be
        // pressed.
        if (BTN[k] && s == int(PathBlocks[c].size())) BTN[k]->setEnabled(false);
    }
    for (int c = 0; c < kColours; ++c) {
        totAtHome[c] = p.at("home")[c];
        if (Win[c]) Win[c]->setActive(totAtHome[c] > 3);
    }
    finishOrder_ = p.at("order");
    WinAd1 = p.at("winAds")[0];
    WinAd2 = p.at("winAds")[1];
    playTurn = kTurn[p.at("turn")[0]];
    const int mover = p.at("mover")[0];
    curPlayerName = mover >= 0 ? playerName(mover) : "none";
    // Reads the Col entries that the token loop above has just filled, so it has to come after
    // that loop.
    curPlayer = mover >= 0 ? TokenCodeBase::Col[mover] : "none";
}
