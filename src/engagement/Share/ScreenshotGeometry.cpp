// SPDX-License-Identifier: MIT
#include "ScreenshotGeometry.h"
#include <algorithm>

namespace Orlix::SharingSystem {

// Works out, from the screen size alone, which part of the frame is photographed and how large the
// share window grows.
eng::Rect captureRect(int W, int H, bool takeFullScreen) {
    const float w = float(W), h = float(H);
    if (takeFullScreen) return {0, 0, w, h};
    if (W < H) return {0, float((H - W) / 2), w, w};
    return {float((W - H) / 2), 0, h, h};
}

eng::Vec2 windowSize(int W, int H, bool takeFullScreen) {
    const float w = float(W), h = float(H);
    if (takeFullScreen) {
        // On 540 × 960 the margin m is 162, giving a window of about 363 × 766.
        const float m = 0.3f * std::min(w, h);
        return {0.48f * 2 * (w - m), 0.48f * 2 * (h - m)};
    }
    if (W < H) return {0.48f * w, 0.48f * w};
    return {0.48f * 0.6f * h, 0.48f * 0.6f * h};
}

}  // namespace Orlix::SharingSystem
