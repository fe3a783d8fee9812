// SPDX-License-Identifier: MIT
#pragma once
// What the simulated phone draws over the game (test ads, share sheet, toasts, notification
// banners): persistent canvases on top of every screen, built from plain widgets.
#include <functional>
#include <string>
#include "../core/Component.h"
#include "../core/GameObject.h"

namespace eng::overlay {

// A persistent root with its own canvas, drawn over the game's canvases.
GameObject& canvas(const std::string& name, int sortingOrder);
// A flat rectangle; `blocks` makes it catch the finger so nothing behind it is pressed.
GameObject& panel(GameObject& parent, const std::string& name, Vec3 pos, Vec2 size, Color color, bool blocks);
GameObject& label(GameObject& parent, const std::string& name, const std::string& text, Vec3 pos, Vec2 size,
                  int fontSize, Color color);
GameObject& button(GameObject& parent, const std::string& name, const std::string& text, Vec3 pos, Vec2 size,
                   Color color, std::function<void()> onClick);

// Removes its object after `seconds` of real (unscaled) time: messages stay up while the game
// clock is stopped.
class Expires : public Behaviour<Expires> {
    COMPONENT(Expires)
public:
    float seconds = 0;
    FIELDS(seconds)
    void update() override;
};

// Tells its owner when its object goes, however it goes (closed, scene reset, engine reset).
class OnDestroyed : public Behaviour<OnDestroyed> {
    COMPONENT(OnDestroyed)
public:
    std::function<void()> fn;
    void onDestroy() override;
};

// Readable type on the overlays' dark panels.
inline constexpr Color kInk{0.13f, 0.13f, 0.18f, 0.94f};
inline constexpr Color kPaper{1, 1, 1, 1};

}  // namespace eng::overlay
