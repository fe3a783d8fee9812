// SPDX-License-Identifier: MIT
#include "LudoComputer.h"
#include "GameManager.h"
#include "SeatSettings.h"
#include "platform/core/Engine.h"
#include "platform/input/Button.h"
#include "settings/SavedSettings.h"

using namespace ludo;

namespace {

// A panel is open or opening over the board: nobody plays until it is closed.
bool panelUp() { return saved::PopON.held(); }

}  // namespace

void LudoComputer::start() {
    for (int c = 0; c < kColours; ++c) seats_[c] = seatLevel(c);
    if (game) board_ = game->rulesBoard();
    choice_ = eng::RandomSource::make("ludoComputer");
}

bool LudoComputer::playsNow() const {
    // Without a game the colour is -1, so seats_ is not indexed.
    const int c = game ? colourOfTurn(game->playTurn) : -1;
    return c >= 0 && inPlay(c, GameManager::players()) && seats_[c].has_value();
}

bool LudoComputer::canRoll() const {
    return playsNow() && !panelUp() && game->DiceRollButton && game->DiceRollButton->interactable &&
           game->selectDiceNumAn == 0;
}

bool LudoComputer::offerShown() const {
    if (!playsNow() || panelUp() || game->selectDiceNumAn == 0) return false;
    const int c = colourOfTurn(game->playTurn);
    for (int k = c * 4; k < c * 4 + 4; ++k)
        if (game->BTN[k] && game->BTN[k]->accepts()) return true;
    return false;
}

void LudoComputer::update() {
    if (!game) return;
    if (canRoll() && !isInvoking("Roll")) invoke("Roll", rollPause);
    if (offerShown() && !isInvoking("Choose")) {
        think();
        invoke("Choose", choosePause);
    }
    bool person = false;
    for (int c : turnOrder(GameManager::players())) person = person || !seats_[c];
    if (!person && game->UIWinAds && game->UIWinAds->activeSelf() && !isInvoking("Continue"))
        invoke("Continue", continuePause);
}

void LudoComputer::Roll() {
    if (canRoll()) game->DiceRoll();
}

unsigned LudoComputer::offeredNow(const MatchState& m) const {
    unsigned offered = 0;
    for (int i = 0; i < 4; ++i)
        if (game->BTN[m.turn * 4 + i]->accepts()) offered |= 1u << i;
    return offered;
}

// Hard searches for up to tens of milliseconds: it thinks on a worker while the pause runs.
// The others choose in well under a microsecond, Easy from the match's own stream, in Choose.
void LudoComputer::think() {
    const MatchState m = game->matchState();
    if (seats_[m.turn] != Level::Hard) return;
    const int roll = game->selectDiceNumAn;
    const unsigned offered = offeredNow(m);
    if (thinking_.token.valid() && thinking_.match == m && thinking_.roll == roll && thinking_.offered == offered)
        return;
    thinking_.match = m;
    thinking_.roll = roll;
    thinking_.offered = offered;
    thinking_.token = std::async(std::launch::async, [board = board_, m, roll, offered] {
                          eng::Random unused;
                          return chooseMove(Level::Hard, board, m, roll, offered, unused);
                      }).share();
}

void LudoComputer::Choose() {
    if (!offerShown()) return;
    const MatchState m = game->matchState();
    const int roll = game->selectDiceNumAn;
    const unsigned offered = offeredNow(m);
    // The worker's answer is the one chooseMove gives here: waiting for it (it has had the
    // whole pause) keeps a run the same whatever the machine's speed.
    if (thinking_.token.valid() && thinking_.match == m && thinking_.roll == roll && thinking_.offered == offered) {
        const int token = thinking_.token.get();
        thinking_.token = {};
        game->move(token);
        return;
    }
    game->move(chooseMove(*seats_[m.turn], board_, m, roll, offered, choice_));
}

void LudoComputer::Continue() {
    if (game->UIWinAds && game->UIWinAds->activeSelf()) game->WinAdsContinue();
}
