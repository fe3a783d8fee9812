// SPDX-License-Identifier: MIT
#include "RollHint.h"
#include "GameManagerSnake.h"
#include "PlayerInfo.h"
#include "platform/core/Engine.h"
#include "platform/input/Focusable.h"
#include "platform/render/SpriteRenderer.h"

// Keeps the hint's text and its focus target enabled while an undecided match waits for a person's
// roll. start() looks the match up once and checks straight away; follow() then repeats refresh()
// frame after frame. Without a match, or with the turn on no valid seat, both stay off.
void RollHint::start() {
    match_ = eng::engine().findObjectOfType<GameManagerSnake>();
    refresh();
    startRoutine(follow());
}

eng::Routine RollHint::follow() {
    for (;;) {
        co_await eng::endOfFrame();
        refresh();
    }
}

void RollHint::refresh() {
    auto* text = gameObject().get<eng::TextMesh>();
    if (!text) return;
    bool waiting = false;
    if (match_ && match_->DiceTime && !match_->Win) {
        const int seat = match_->Index();
        waiting = seat >= 0 && seat < int(match_->Players.size()) && match_->Players[size_t(seat)] &&
                  !match_->Players[size_t(seat)]->isAi;
    }
    text->setEnabled(waiting);
    if (auto* key = gameObject().get<eng::Focusable>()) key->setEnabled(waiting);
}
