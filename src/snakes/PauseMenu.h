// SPDX-License-Identifier: MIT
#pragma once
// The match's pause button: raises the pop-up flag (which holds the die) and opens the pause
// panel half a second later. The game clock keeps running.
#include "platform/core/GameObject.h"
#include "platform/input/Button.h"

class PauseMenu : public eng::SpriteButton<PauseMenu> {
    COMPONENT(PauseMenu)
public:
    eng::GameObject* pauseMenu = nullptr;

    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.28f), kReleased = eng::uniformScale(0.25f);
    void act();
    void pauseIn();
    void showAdInt();

    FIELDS(pauseMenu)
    OPS(pauseIn, showAdInt)
};
