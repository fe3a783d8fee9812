// SPDX-License-Identifier: MIT
#pragma once
// The scene button of the menus.
#include "SceneButton.h"

class OpenLevel : public frontend::SceneButton<OpenLevel> {
    COMPONENT(OpenLevel)
public:
    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.95f), kReleased = eng::uniformScale(0.9f);
    static constexpr const char* kEventPrefix = "_OpenLevel_";
    static constexpr bool kReleaseOnTeardown = false;
};
