// SPDX-License-Identifier: MIT
#include "DiceTumble.h"
#include <cmath>
#include "GameManager.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

// lateUpdate starts a tumble when the rolled value goes from zero to non-zero, runs it for
// `duration` and then brings the real faces back. Faces are hidden through drawScale, so their
// active state stays as the game set it.
void DiceTumble::showFaces(bool on) {
    if (!gm) return;
    for (eng::GameObject* f : gm->diceFace)
        if (f) f->drawScale = on ? 1 : 0;
}

void DiceTumble::lateUpdate() {
    if (!gm || !tumble) return;
    const float dt = float(eng::engine().clock.deltaTime);
    // A new roll: the rolled value appears where there was none.
    if (gm->selectDiceNumAn != 0 && rolled_ == 0) {
        left_ = duration;
        nextFace_ = 0;
        tumble->setActive(true);
        showFaces(false);
    }
    // Remembered on every pass, tumbling or not: the value has to return to zero before another
    // roll counts as new.
    rolled_ = gm->selectDiceNumAn;
    if (left_ <= 0) return;
    left_ -= dt;
    if (left_ <= 0) {
        tumble->setActive(false);
        showFaces(true);
        return;
    }
    tumble->localRotation += 900 * dt;
    // t runs from 0 to 1, so the die swells to 1.18 halfway and is back near 1 as it settles.
    const float t = 1 - left_ / duration;
    tumble->drawScale = 1 + 0.18f * std::sin(t * 3.14159265f);
    if ((nextFace_ -= dt) <= 0 && !faces.empty()) {
        nextFace_ = 0.07f;
        if (auto* r = tumble->get<eng::SpriteRenderer>())
            r->sprite = faces[size_t(random_.range(0, int(faces.size())))];
    }
}
