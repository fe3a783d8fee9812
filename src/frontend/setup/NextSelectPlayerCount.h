// SPDX-License-Identifier: MIT
#pragma once
// The seat-count arrows: one seat more or less, between 1 and 8.
#include "PressSizes.h"
#include "platform/input/Button.h"

class NextSelectPlayerCount : public eng::SpriteButton<NextSelectPlayerCount> {
    COMPONENT(NextSelectPlayerCount)
public:
    static constexpr eng::Vec3 kPressed = frontend::kDip, kReleased = frontend::kFull;
    int number = 1;  // +1 or -1
    FIELDS(number)

    void act();
};
