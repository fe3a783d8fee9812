// SPDX-License-Identifier: MIT
#pragma once
// Keeps the camera at the game's portrait 5:8 and the screen awake.
#include "platform/core/Component.h"

class CameraAspect : public eng::Behaviour<CameraAspect> {
    COMPONENT(CameraAspect)
public:
    void start() override;
};
