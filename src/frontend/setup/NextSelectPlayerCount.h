#pragma once
// The seat-count arrows: one seat more or less, between 1 and 8.
#include "SetupButton.h"

class NextSelectPlayerCount : public frontend::SetupButton<NextSelectPlayerCount> {
    COMPONENT(NextSelectPlayerCount)
public:
    static constexpr eng::Vec3 kPressed = frontend::kDip;
    int number = 1;  // +1 or -1
    FIELDS(number)

    void act();
};
