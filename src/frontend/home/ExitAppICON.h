// SPDX-License-Identifier: MIT
#pragma once
// The exit icon drawn as a sprite: shows the exit dialog.
#include "platform/core/GameObject.h"
#include "platform/input/Button.h"

class ExitAppICON : public eng::SpriteButton<ExitAppICON> {
    COMPONENT(ExitAppICON)
public:
    eng::GameObject* exitMenu = nullptr;
    FIELDS(exitMenu)

    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.3f), kReleased = eng::uniformScale(0.25f);
    void act();
};
