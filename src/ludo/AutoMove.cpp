// SPDX-License-Identifier: MIT
#include "AutoMove.h"
#include "GameManager.h"
#include "LudoComputer.h"
#include "platform/input/Button.h"
#include "settings/SavedSettings.h"

using namespace ludo;

// Plays a person's forced move. update() polls onlyMove() and schedules Play after `beat`; Play
// asks again, since the position may have changed during the wait, and passes the token to
// GameManager::move. The saved option is read here only, so a later change waits for the next
// start().
void AutoMove::start() { on_ = saved::LudoAutoMove.get() == 1; }

int AutoMove::onlyMove() const {
    if (!game || game->selectDiceNumAn == 0 || saved::PopON.held()) return -1;
    if (computer && computer->playsNow()) return -1;
    const int c = colourOfTurn(game->playTurn);
    if (c < 0) return -1;
    int only = -1;
    for (int k = c * kTokensPerColour; k < (c + 1) * kTokensPerColour; ++k) {
        if (!game->BTN[k] || !game->BTN[k]->accepts()) continue;
        // Tokens at steps 7 and 7 count as one move and the first is kept; 7 and 12 are a real
        // choice.
        if (only >= 0 && game->Steps[k] != game->Steps[only]) return -1;  // two squares: the player chooses
        if (only < 0) only = k;
    }
    return only;
}

void AutoMove::update() {
    // isInvoking keeps a single Play pending while the same offer stands over several updates.
    if (on_ && onlyMove() >= 0 && !isInvoking("Play")) invoke("Play", beat);
}

void AutoMove::Play() {
    if (const int k = onlyMove(); k >= 0) game->move(k);
}
