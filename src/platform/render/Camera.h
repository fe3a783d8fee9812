// SPDX-License-Identifier: MIT
#pragma once
// The orthographic main camera: what part of the world the screen shows.
#include "../core/Component.h"
#include "../core/Math.h"
#include "Reference.h"

namespace eng {

class Camera : public Behaviour<Camera> {
    COMPONENT(Camera)
public:
    float orthographicSize = 5;         // half the visible height, world units
    float aspect = reference::kAspect;  // width / height
    Color backgroundColor{0.07f, 0.09f, 0.16f, 1};
    FIELDS(orthographicSize, aspect, backgroundColor)

    static Camera* main();  // the active camera on the object tagged "MainCamera"
};

}  // namespace eng
