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
    if (offerShown() && !isInvoking("Choose")) invoke("Choose", choosePause);
    bool person = false;
    for (int c : turnOrder(GameManager::players())) person = person || !seats_[c];
    if (!person && game->UIWinAds && game->UIWinAds->activeSelf() && !isInvoking("Continue"))
        invoke("Continue", continuePause);
}

void LudoComputer::Roll() {
    if (canRoll()) game->DiceRoll();
}

void LudoComputer::Choose() {
    if (!offerShown()) return;
    const MatchState m = game->matchState();
    unsigned offered = 0;
    for (int i = 0; i < 4; ++i)
        if (game->BTN[m.turn * 4 + i]->accepts()) offered |= 1u << i;
    game->move(chooseMove(*seats_[m.turn], board_, m, game->selectDiceNumAn, offered, choice_));
}

void LudoComputer::Continue() {
    if (game->UIWinAds && game->UIWinAds->activeSelf()) game->WinAdsContinue();
}
