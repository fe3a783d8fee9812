// SPDX-License-Identifier: MIT
#include "BlankDie.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void BlankDie::start() {
    if (auto* r = gameObject().get<eng::SpriteRenderer>()) r->sprite = blank;
}

// Runs after the match controller's step on the same object, which shows the die for a wait.
void BlankDie::lateUpdate() {
    auto* r = gameObject().get<eng::SpriteRenderer>();
    if (!r) return;
    const bool shown = r->enabled();
    if (shown && !shown_) r->sprite = blank;
    shown_ = shown;
}
