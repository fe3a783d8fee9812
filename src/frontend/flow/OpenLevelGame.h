// SPDX-License-Identifier: MIT
#pragma once
// The retry scene button of the match panels.
#include "SceneButton.h"

class OpenLevelGame : public frontend::SceneButton<OpenLevelGame> {
    COMPONENT(OpenLevelGame)
public:
    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.85f), kReleased = eng::uniformScale(0.8f);
    static constexpr const char* kEventPrefix = "_OpenLevelRetry_";
    static constexpr bool kReleaseOnTeardown = true;
};
