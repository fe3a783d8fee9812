// SPDX-License-Identifier: MIT
#pragma once
// The board page's start button: saves the board and starts the match.
#include "PressSizes.h"
#include "platform/input/Button.h"

class StartGame : public eng::SpriteButton<StartGame> {
    COMPONENT(StartGame)
public:
    static constexpr eng::Vec3 kPressed = frontend::kSwell, kReleased = frontend::kFull;
    void act();
};
