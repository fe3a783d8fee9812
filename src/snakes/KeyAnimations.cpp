// SPDX-License-Identifier: MIT
#include "KeyAnimations.h"
#include <algorithm>
#include "platform/core/Engine.h"

void KeyAnimations::start() { _time = float(eng::engine().clock.time) + delayTime; }

void KeyAnimations::update() {
    auto& clock = eng::engine().clock;
    if (clock.time <= _time) return;
    eng::GameObject& o = gameObject();
    if (o.position() == _dest) {
        setEnabled(false);  // done for good; the object stays where it is
        return;
    }
    // The clamp prevents overshoot: at speed 4, a 0.5 s frame gives 2, cut to 1.
    o.setPosition(o.position() + (_dest - o.position()) * std::clamp(clock.deltaTime * animSpeed, 0.f, 1.f));
}
