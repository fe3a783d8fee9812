// SPDX-License-Identifier: MIT
#pragma once
// Starts the screen over: the setup comes back with its defaults; only saved values stay.
#include "platform/input/Button.h"

class RestartGame : public eng::Behaviour<RestartGame> {
    COMPONENT(RestartGame)
public:
    void onPointerDown() override;
    void onPointerUp() override;
};
