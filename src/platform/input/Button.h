// SPDX-License-Identifier: MIT
#pragma once
// An interface button: acts on click (press and release over it) while interactable and
// enabled. Not interactable, it shows dimmed and takes no press.
#include <functional>
#include <vector>
#include "../core/Component.h"
#include "../core/GameObject.h"

namespace eng {

class Button : public Behaviour<Button> {
    COMPONENT(Button)
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
    FIELDS(interactable)

    void addListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
    // Takes presses now.
    bool accepts() const { return interactable && isActiveAndEnabled(); }
    bool pressed() const { return pressed_; }
    // The tint its picture shows in the current state.
    Color tint() const;

    void onPointerDown() override;
    void onPointerUp() override;
    void onPointerClick() override;

private:
    bool pressed_ = false, armed_ = false;
};

// The same size on all three axes.
constexpr Vec3 uniformScale(float s) { return {s, s, s}; }

// A touch area drawn as a sprite: takes the size `T::kPressed` when the finger goes down and
// `T::kReleased` when it comes up, then acts (`T::act`). A layout places the button at its
// released size.
template <class T>
class SpriteButton : public Behaviour<T> {
public:
    void onPointerDown() override { this->gameObject().localScale = T::kPressed; }
    void onPointerUp() override {
        this->gameObject().localScale = T::kReleased;
        static_cast<T*>(this)->act();
    }
};

}  // namespace eng
