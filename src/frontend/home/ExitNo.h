// SPDX-License-Identifier: MIT
#pragma once
// The exit dialog's "no" drawn as a sprite: hides the dialog again.
#include "platform/core/GameObject.h"
#include "platform/input/Button.h"

class ExitNo : public eng::SpriteButton<ExitNo> {
    COMPONENT(ExitNo)
public:
    eng::GameObject* exitMenu = nullptr;
    FIELDS(exitMenu)

    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.85f), kReleased = eng::uniformScale(0.8f);
    void act();
};
