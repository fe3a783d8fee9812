// SPDX-License-Identifier: MIT
#pragma once
// The pointer (finger or mouse) and the back key, as seen by the game in one frame.
#include <cstdint>
#include <deque>
#include "Math.h"

namespace eng {

class GameObject;

struct PointerEvent {
    bool down = false;
    Vec2 screen;            // window pixels, origin top left
    uint64_t targetId = 0;  // automation: press this object whatever lies over it
};

class Input {
public:
    // Fed by the backend and by automation; handed to the game at the start of the next frame.
    void queuePointer(bool down, Vec2 screen, uint64_t targetId = 0) { queue_.push_back({down, screen, targetId}); }
    void queueBack() { backQueued_ = true; }

    // The game's view of this frame.
    bool backPressed() const { return back_; }
    bool pointerUp() const { return up_; }  // came up in this frame

    // For the engine: takes this frame's events (at most one press and one release a frame).
    void beginFrame();
    // The events handed over this frame, in order.
    const std::deque<PointerEvent>& frameEvents() const { return frame_; }

private:
    std::deque<PointerEvent> queue_, frame_;
    bool backQueued_ = false, back_ = false, down_ = false, up_ = false, held_ = false;
};

}  // namespace eng
