#pragma once
// The seat page's "next": hands the seats to the match pieces and turns to the board page.
#include "SetupButton.h"

class SubmitGame : public frontend::SetupButton<SubmitGame> {
    COMPONENT(SubmitGame)
public:
    static constexpr eng::Vec3 kPressed = frontend::kSwell;
    void act();
};
