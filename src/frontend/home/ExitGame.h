// SPDX-License-Identifier: MIT
#pragma once
// The exit dialog's "yes" drawn as a sprite: closes the app.
#include "platform/input/Button.h"

class ExitGame : public eng::SpriteButton<ExitGame> {
    COMPONENT(ExitGame)
public:
    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.85f), kReleased = eng::uniformScale(0.8f);
    void act();
};
