// SPDX-License-Identifier: MIT
#include "Input.h"
#include <utility>

namespace eng {

std::optional<Key> keyNamed(const std::string& name) {
    static const std::pair<const char*, Key> kNames[] = {
        {"Tab", Key::Tab},   {"Return", Key::Return}, {"Space", Key::Space},
        {"Left", Key::Left}, {"Right", Key::Right},   {"Up", Key::Up},
        {"Down", Key::Down}, {"Escape", Key::Escape}, {"Backspace", Key::Backspace},
        {"F11", Key::F11},
    };
    for (auto& [n, k] : kNames)
        if (name == n) return k;
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') return Key(int(Key::Digit1) + (name[0] - '1'));
    return std::nullopt;
}

bool Input::keyWentDown(Key k) const {
    for (const KeyEvent& e : keys_)
        if (e.key == k && e.down) return true;
    return false;
}

bool Input::take(const PointerEvent& e) {
    if (e.down) {
        if (down_ || held_) return false;
        down_ = held_ = true;
    } else {
        if (up_) return false;
        up_ = true;
        held_ = false;
    }
    frame_.push_back(e);
    return true;
}

void Input::beginFrame() {
    frame_.clear();
    down_ = up_ = false;
    back_ = std::exchange(backQueued_, false);
    // At most one press and one release a frame, in order; the rest wait for later frames, so
    // the game sees every transition.
    while (!queue_.empty()) {
        const PointerEvent e = queue_.front();
        if (!e.down && !held_) {  // a release with nothing held
            queue_.pop_front();
            continue;
        }
        if (!take(e)) break;
        queue_.pop_front();
    }
    // Keys as they came; a key pressed and released between two frames is still seen going down.
    keys_.assign(keyQueue_.begin(), keyQueue_.end());
    keyQueue_.clear();
    typed_ = std::exchange(textQueued_, {});
    for (const KeyEvent& k : keys_)
        if (k.down && (k.key == Key::Escape || k.key == Key::Backspace) && !textWanted) back_ = true;
}

bool Input::pressFromKey(bool down, Vec2 screen, uint64_t targetId) {
    if (!down && !held_) return false;
    return take({down, screen, targetId, true});
}

}  // namespace eng
