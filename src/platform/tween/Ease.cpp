// SPDX-License-Identifier: MIT
#include <cmath>
#include "Tween.h"

namespace eng {

// Names the eases and loops for display and maps a motion's progress to its eased position. The
// name tables are indexed by enum value, so their order must follow the enums in Tween.h.
const char* nameOf(Ease e) {
    static constexpr const char* kNames[] = {"linear",      "elastic",      "easeOutElastic", "easeInOutSine",
                                             "easeOutQuad", "easeInQuad",   "easeInOutQuad",  "easeOutBack",
                                             "spring",      "easeOutBounce"};
    return kNames[static_cast<int>(e)];
}

const char* nameOf(Loop l) {
    static constexpr const char* kNames[] = {"none", "loop", "pingPong"};
    return kNames[static_cast<int>(l)];
}

float ease(Ease type, float t) {
    constexpr float kPi = 3.14159265358979f;
    // The ends are pinned because a curve need not land on them: the elastic formula alone gives
    // about 1.0005 at t = 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (type == Ease::elastic || type == Ease::easeOutElastic) {
        // Arrives fast, then settles with a few shrinking swings about the end.
        return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    }
    if (type == Ease::easeInOutSine) return -(std::cos(kPi * t) - 1) / 2;
    if (type == Ease::easeOutQuad) return 1 - (1 - t) * (1 - t);
    if (type == Ease::easeInQuad) return t * t;
    if (type == Ease::easeInOutQuad) return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    if (type == Ease::easeOutBack || type == Ease::spring) {
        const float c1 = 1.70158f, c3 = c1 + 1;
        // Peaks at about 1.1 near t = 0.58, then falls back to 1.
        return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
    }
    if (type == Ease::easeOutBounce) {
        const float n1 = 7.5625f, d1 = 2.75f;
        if (t < 1 / d1) return n1 * t * t;
        if (t < 2 / d1) {
            // Each later arc is centred on its own lowest point, and the added constant is the
            // height there. Neighbouring arcs meet at 1: at t = 1 / d1 this one gives 0.25 + 0.75.
            t -= 1.5f / d1;
            return n1 * t * t + 0.75f;
        }
        if (t < 2.5f / d1) {
            t -= 2.25f / d1;
            return n1 * t * t + 0.9375f;
        }
        t -= 2.625f / d1;
        return n1 * t * t + 0.984375f;
    }
    return t;  // linear
}

}  // namespace eng
