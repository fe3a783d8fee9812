// SPDX-License-Identifier: MIT
#pragma once
// A seat's character arrows: the next or previous available character, wrapping around.
#include "PressSizes.h"
#include "platform/input/Button.h"

class NextChangePlayerCount : public eng::SpriteButton<NextChangePlayerCount> {
    COMPONENT(NextChangePlayerCount)
public:
    static constexpr eng::Vec3 kPressed = frontend::kDip, kReleased = frontend::kFull;
    int number = 1;     // +1 or -1
    int playerNum = 0;  // the seat
    FIELDS(number, playerNum)

    void act();
};
