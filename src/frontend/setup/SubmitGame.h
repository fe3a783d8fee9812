// SPDX-License-Identifier: MIT
#pragma once
// The seat page's "next": hands the seats to the match pieces and turns to the board page.
#include "PressSizes.h"
#include "platform/input/Button.h"

class SubmitGame : public eng::SpriteButton<SubmitGame> {
    COMPONENT(SubmitGame)
public:
    static constexpr eng::Vec3 kPressed = frontend::kSwell, kReleased = frontend::kFull;
    void act();
};
