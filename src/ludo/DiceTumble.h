// SPDX-License-Identifier: MIT
#pragma once
// The dice tumbles for a moment after a press before it settles on the rolled face: a spinning
// die showing faces at random, drawn over the real one, well inside the wait before the offer.
// Drawing only: the rolled face is shown (and the roll decided) at the press, as before.
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

class GameManager;

class DiceTumble : public eng::Behaviour<DiceTumble> {
    COMPONENT(DiceTumble)
public:
    GameManager* gm = nullptr;
    eng::GameObject* tumble = nullptr;  // the spinning die, hidden between rolls
    std::vector<eng::SpritePtr> faces;  // 1 to 6
    float duration = 0.45f;             // game seconds
    FIELDS(gm, tumble, faces, duration)

    void lateUpdate() override;

private:
    void showFaces(bool on);
    eng::Random random_ = eng::RandomSource::make("ludo.tumble");
    float left_ = 0, nextFace_ = 0;
    int rolled_ = 0;
};
