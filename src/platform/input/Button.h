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

// A touch area drawn as a sprite: scales to `pressedScale` when the finger goes down and back
// to `releasedScale` when it comes up, then acts.
template <class T>
class SpriteButton : public Behaviour<T> {
public:
    float pressedScale = 0.95f, releasedScale = 0.9f;
    void onPointerDown() override { setScale(pressedScale); }
    void onPointerUp() override {
        setScale(releasedScale);
        act();
    }
    virtual void act() = 0;

private:
    void setScale(float s) { this->gameObject().localScale = {s, s, s}; }
};

}  // namespace eng
