#pragma once
// The exit dialog's "no" drawn as a sprite: hides the dialog again.
#include "platform/core/GameObject.h"
#include "platform/input/Button.h"

class ExitNo : public eng::SpriteButton<ExitNo> {
    COMPONENT(ExitNo)
public:
    eng::GameObject* exitMenu = nullptr;
    FIELDS(exitMenu)

    ExitNo() {
        pressedScale = 0.85f;
        releasedScale = 0.8f;
    }
    void act() override;
};
