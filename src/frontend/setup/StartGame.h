#pragma once
// The board page's start button: saves the board and starts the match.
#include "SetupButton.h"

class StartGame : public frontend::SetupButton<StartGame> {
    COMPONENT(StartGame)
public:
    static constexpr eng::Vec3 kPressed = frontend::kSwell;
    void act();
};
