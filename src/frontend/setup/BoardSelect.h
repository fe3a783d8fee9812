#pragma once
// The board arrows: the next or previous board, wrapping around.
#include "SetupButton.h"

class BoardSelect : public frontend::SetupButton<BoardSelect> {
    COMPONENT(BoardSelect)
public:
    static constexpr eng::Vec3 kPressed = frontend::kDip;
    int incOrDecValue = 1;  // +1 or -1
    FIELDS(incOrDecValue)

    void act();
};
