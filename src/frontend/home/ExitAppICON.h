#pragma once
// The exit icon drawn as a sprite: shows the exit dialog.
#include "platform/core/GameObject.h"
#include "platform/input/Button.h"

class ExitAppICON : public eng::SpriteButton<ExitAppICON> {
    COMPONENT(ExitAppICON)
public:
    eng::GameObject* exitMenu = nullptr;
    FIELDS(exitMenu)

    ExitAppICON() {
        pressedScale = 0.3f;
        releasedScale = 0.25f;
    }
    void act() override;
};
