// SPDX-License-Identifier: MIT
#pragma once
// The setup's buttons play clips of the Snakes & Ladders sound set on the screen.
#include "audio/SoundManagerSnake.h"

namespace frontend {

inline void playSetupClip(int clip) {
    if (auto* set = SoundManagerSnake::current()) set->PlaySound(clip);
}

inline constexpr int kTapClip = snake_clip::Tap;
inline constexpr int kSwishClip = snake_clip::Swish;

}  // namespace frontend
