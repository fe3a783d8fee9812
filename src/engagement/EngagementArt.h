// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the rate-us and share panels.
namespace engagement {

void loadArt();

namespace sprite {
inline constexpr const char* kStarLeft = "rate/star_left";    // the lit left half of a star
inline constexpr const char* kStarRight = "rate/star_right";  // the lit right half
inline constexpr const char* kStarDim = "rate/star_dim";      // a whole star, unlit
}  // namespace sprite

}  // namespace engagement
