#pragma once
// Hands the frame's pointer events to the object under the finger: the topmost interface
// element (a button, a touch area, or an image that blocks), else the topmost world touch area.
#include "../core/Math.h"
#include "../core/Input.h"

namespace eng {

class GameObject;

class Pointer {
public:
    static void dispatch(const Input& input);
    static GameObject* hitTest(Vec2 screen);
    // The object's own centre in window pixels (automation taps there).
    static Vec2 screenCentre(const GameObject& o);
    static GameObject* pressed();
    static void forget(const GameObject& o);
    static void reset();
};

}  // namespace eng
