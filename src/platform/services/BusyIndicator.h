// SPDX-License-Identifier: MIT
#pragma once
// The platform's busy indicator: a spinner over the screen while something is being opened.
#include <memory>

namespace eng {

class BusyIndicator {
public:
    // Draws it while it runs; the recording one (the default) draws nothing.
    struct View {
        virtual ~View() = default;
        virtual void show(bool running) = 0;
    };
    static void use(std::unique_ptr<View> view);

    static void start();
    static void stop();
    static bool running();
};

// The desktop view: a spinning ring in the middle of the screen, over every canvas.
std::unique_ptr<BusyIndicator::View> makeBusyOverlay();

}  // namespace eng
