// SPDX-License-Identifier: MIT
#include "Pulse.h"
#include <cmath>
#include "platform/core/Engine.h"
#include "platform/input/Button.h"

void Pulse::start() { base_ = gameObject().localScale; }

void Pulse::update() {
    // A button beats only while it takes presses; real time, so it beats on a paused clock too.
    auto* button = gameObject().get<eng::Button>();
    const bool on = !button || button->interactable;
    const float k = on ? 1 + amount * 0.5f * (1 + std::sin(float(eng::engine().clock.unscaledTime) * speed)) : 1;
    gameObject().localScale = {base_.x * k, base_.y * k, base_.z};
}
