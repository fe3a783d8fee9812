// SPDX-License-Identifier: MIT
#include "Star.h"
#include <algorithm>
#include "GameManagerSnake.h"
#include "platform/core/Engine.h"

void Star::start() { _finalPos = {1.65f, 2.65f, 0}; }

void Star::update() {
    auto& e = eng::engine();
    eng::GameObject& o = gameObject();
    o.setPosition(o.position() + (_finalPos - o.position()) * std::clamp(e.clock.deltaTime * 10, 0.f, 1.f));
    if (o.position().y < 2.64f) return;
    // Counted on arrival only: a star still flying when the screen goes is lost.
    if (auto* gm = e.findObjectOfType<GameManagerSnake>()) gm->SetStar(1);
    e.destroy(&o);
}
