// SPDX-License-Identifier: MIT
#pragma once
// A short message over the screen for two seconds.
#include <memory>
#include <optional>
#include <string>

namespace eng {

class RenderDevice;

class Toast {
public:
    static constexpr float kSeconds = 2;

    struct Shown {
        std::string text;
        float remaining;  // seconds of real time
    };
    // The message on screen now, if any.
    static std::optional<Shown> current();

    // Draws the message on screen over every frame it is up; with none in use (the recording
    // set) nothing is drawn.
    struct View {
        virtual ~View() = default;
        virtual void draw(RenderDevice& device, const Shown& shown) = 0;
    };
    static void use(std::unique_ptr<View> view);

    static void show(const std::string& text);
};

// The desktop view: a dark pill low on the screen, drawn over the game by the renderer.
std::unique_ptr<Toast::View> makeToastOverlay();

}  // namespace eng
