#pragma once
// The scene button of the menus.
#include "SceneButton.h"

class OpenLevel : public frontend::SceneButton<OpenLevel> {
    COMPONENT(OpenLevel)
public:
    static constexpr float kPressed = 0.95f, kReleased = 0.9f;
    static constexpr const char* kEventPrefix = "_OpenLevel_";
};
