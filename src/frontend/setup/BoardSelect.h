// SPDX-License-Identifier: MIT
#pragma once
// The board arrows: the next or previous board, wrapping around.
#include "PressSizes.h"
#include "platform/input/Button.h"

class BoardSelect : public eng::SpriteButton<BoardSelect> {
    COMPONENT(BoardSelect)
public:
    static constexpr eng::Vec3 kPressed = frontend::kDip, kReleased = frontend::kFull;
    int incOrDecValue = 1;  // +1 or -1
    FIELDS(incOrDecValue)

    void act();
};
