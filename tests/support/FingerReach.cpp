// SPDX-License-Identifier: MIT
#include "FingerReach.h"
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
#include "platform/input/Button.h"
#include "platform/input/Focus.h"
#include "platform/input/Pointer.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Screen.h"

namespace testing_support {

// Tests whether pressable objects take a press some way off their centre. Offsets are in reference
// pixels and scaled to the window here, so the same points serve any window size.
eng::Vec2 off(eng::Vec2 centre, eng::Vec2 by) {
    const float k = eng::Screen::canvasScale();
    return {centre.x + by.x * k, centre.y + by.y * k};
}

int expectButtonsInReach(const std::vector<eng::Vec2>& points) {
    int checked = 0;
    eng::Engine::get().forEachObject([&](eng::GameObject& o) {
        // A keyboard-only mark (a "tap anywhere" hint) has the whole board for the finger.
        if (!eng::Focus::candidate(o) || !(o.get<eng::Button>() || o.get<eng::TouchArea>())) return;
        const eng::Vec2 c = eng::Pointer::screenCentre(o);
        for (eng::Vec2 by : points)
            EXPECT_EQ(eng::Pointer::hitTest(off(c, by)), &o) << eng::pathOf(&o) << " at " << by.x << "," << by.y;
        ++checked;
    });
    // Zero means nothing was pressable and no expectation ran, which callers can check for.
    return checked;
}

}  // namespace testing_support
