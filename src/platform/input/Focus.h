// SPDX-License-Identifier: MIT
#pragma once
// The keyboard's focus: Tab, Shift+Tab and the arrows move a ring among what a person could
// press now, Enter or Space presses it, a digit picks a numbered one. The ring shows only once
// a key is used and goes when the finger is used.
#include "../core/Input.h"
#include "../render/Screen.h"

namespace eng {

class GameObject;

class Focus {
public:
    // Before the pointer's turn: the keys of the frame become presses of the focused object.
    static void update(Input& input);
    // After the frame's steps: the ring drawn, and read, is on what the frame left pressable.
    static void endOfFrame();
    // The ring may rest on it now: pressable, on the screen and not under anything.
    static bool candidate(const GameObject& o);
    static bool showing();
    static GameObject* focused();  // null while the ring is hidden
    // Where the ring goes around `o`, in window pixels.
    static Rect ringOf(const GameObject& o);
    static void drawRing(class RenderDevice& device);
    // A keyboard player stays one on the next screen; its focus starts afresh there.
    static void sceneSwitched();
    static void reset();
};

}  // namespace eng
