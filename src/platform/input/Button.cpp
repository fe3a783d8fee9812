// SPDX-License-Identifier: MIT
#include "Button.h"
#include <utility>

namespace eng {

Color Button::tint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::onPointerDown() { pressed_ = accepts(); }

void Button::onPointerUp() {
    armed_ = pressed_;
    pressed_ = false;
}

void Button::onPointerClick() {
    if (!std::exchange(armed_, false) || !accepts()) return;
    auto listeners = onClick;  // a listener may change the list (or leave the scene)
    for (auto& fn : listeners) fn();
}

}  // namespace eng
