#pragma once
// The exit dialog's "yes" drawn as a sprite: closes the app.
#include "platform/input/Button.h"

class ExitGame : public eng::SpriteButton<ExitGame> {
    COMPONENT(ExitGame)
public:
    ExitGame() {
        pressedScale = 0.85f;
        releasedScale = 0.8f;
    }
    void act() override;
};
