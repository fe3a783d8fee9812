// SPDX-License-Identifier: MIT
#include "Input.h"
#include <utility>

namespace eng {

void Input::beginFrame() {
    frame_.clear();
    down_ = up_ = false;
    back_ = std::exchange(backQueued_, false);
    // At most one press and one release a frame, in order; the rest wait for later frames, so
    // the game sees every transition.
    while (!queue_.empty()) {
        const PointerEvent e = queue_.front();
        if (e.down) {
            if (down_ || held_) break;
            down_ = held_ = true;
        } else {
            if (!held_) {  // a release with nothing held
                queue_.pop_front();
                continue;
            }
            if (up_) break;
            up_ = true;
            held_ = false;
        }
        frame_.push_back(e);
        queue_.pop_front();
    }
}

}  // namespace eng
