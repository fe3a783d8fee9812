// SPDX-License-Identifier: MIT
#include <cmath>
#include <string>
#include "../core/Log.h"
#include "Tween.h"

namespace eng {

float ease(const std::string& type, float t) {
    constexpr float kPi = 3.14159265358979f;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (type == "elastic" || type == "easeOutElastic") {
        // Arrives fast, then settles with a few shrinking swings about the end.
        return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    }
    if (type == "easeInOutSine") return -(std::cos(kPi * t) - 1) / 2;
    if (type == "easeOutQuad") return 1 - (1 - t) * (1 - t);
    if (type == "easeInQuad") return t * t;
    if (type == "easeInOutQuad") return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
    if (type == "easeOutBack" || type == "spring") {
        const float c1 = 1.70158f, c3 = c1 + 1;
        return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
    }
    if (type == "easeOutBounce") {
        const float n1 = 7.5625f, d1 = 2.75f;
        if (t < 1 / d1) return n1 * t * t;
        if (t < 2 / d1) {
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
    if (type != "linear") Log::warningOnce("Tween ease type '" + type + "' is unknown; moving linearly");
    return t;
}

}  // namespace eng
