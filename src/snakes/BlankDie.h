// SPDX-License-Identifier: MIT
#pragma once
// The die shows no face between turns: nothing before the first roll, and the last seat's
// number goes as soon as the die comes back for the next turn (the roll's own faces follow).
// Drawing only: the match's Number keeps the last roll.
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

class BlankDie : public eng::Behaviour<BlankDie> {
    COMPONENT(BlankDie)
public:
    eng::SpritePtr blank;
    FIELDS(blank)

    void start() override;
    void lateUpdate() override;

private:
    bool shown_ = false;
};
