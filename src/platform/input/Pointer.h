// SPDX-License-Identifier: MIT
#pragma once
// Hands the frame's pointer events to the object under the finger: the topmost interface
// element (a button, a touch area, or an image that blocks), else the topmost world touch area,
// where one that takes the press comes before one that would not.
#include "../core/Input.h"
#include "../core/Math.h"

namespace eng {

class GameObject;

class Pointer {
public:
    static void dispatch(const Input& input);
    static GameObject* hitTest(Vec2 screen);
    // The object's own centre in window pixels (automation taps there).
    static Vec2 screenCentre(const GameObject& o);
    // A press at the object's centre would reach it; for an object that takes no press, nothing
    // at all (no button, no panel) lies there.
    static bool reaches(const GameObject& o);
    static GameObject* pressed();
    // This frame's release went to something on the screen (a button, a touch area, a panel):
    // a tap the game must not also read as a tap on the empty board.
    static bool releaseTaken();
    static void forget(const GameObject& o);
    static void reset();
};

}  // namespace eng
