// SPDX-License-Identifier: MIT
#pragma once
// A gentle beat of an object's scale, so what waits for the finger catches the eye: the
// highlights, the turn indicator, and the dice while it may be rolled.
#include "platform/core/Component.h"

class Pulse : public eng::Behaviour<Pulse> {
    COMPONENT(Pulse)
public:
    float amount = 0.08f;  // share of the scale the beat adds
    float speed = 5;       // radians per second
    FIELDS(amount, speed)

    void start() override;
    void update() override;

private:
    eng::Vec3 base_{1, 1, 1};
};
