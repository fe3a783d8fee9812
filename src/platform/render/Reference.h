// SPDX-License-Identifier: MIT
#pragma once
// The picture the game is laid out for: a portrait 540 × 864 screen (5:8) whose camera shows
// 10 world units from top to bottom. Screens are drawn at other sizes by scaling this one.
namespace eng::reference {

inline constexpr int kWidth = 540, kHeight = 864;
inline constexpr float kAspect = float(kWidth) / float(kHeight);  // 0.625
inline constexpr float kViewHeight = 10;                          // world units, top to bottom
// Pixels of the reference screen per world unit; art drawn at this density shows 1:1.
inline constexpr float kPixelsPerUnit = float(kHeight) / kViewHeight;  // 86.4

}  // namespace eng::reference
