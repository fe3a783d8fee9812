// SPDX-License-Identifier: MIT
#include "Camera.h"
#include "../core/Engine.h"

namespace eng {

// Searches by tag on every call; null when no object is found.
Camera* Camera::main() {
    GameObject* o = Engine::get().findWithTag("MainCamera");
    return o ? o->get<Camera>() : nullptr;
}

}  // namespace eng
