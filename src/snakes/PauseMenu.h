#pragma once
// The match's pause button: raises the pop-up flag (which holds the die) and opens the pause
// panel half a second later. The game clock keeps running.
#include "platform/core/GameObject.h"
#include "platform/input/Button.h"

class PauseMenu : public eng::SpriteButton<PauseMenu> {
    COMPONENT(PauseMenu)
public:
    eng::GameObject* pauseMenu = nullptr;

    PauseMenu() {
        pressedScale = 0.28f;
        releasedScale = 0.25f;
    }
    void act() override;
    void pauseIn();
    void showAdInt();

    FIELDS(pauseMenu)
    OPS(pauseIn, showAdInt)
};
