#pragma once
// The setup's buttons play clips of the Snakes & Ladders sound set on the screen.
#include "audio/SoundManagerSnake.h"

namespace frontend {

inline void playSetupClip(int clip) {
    if (auto* set = SoundManagerSnake::current()) set->PlaySound(clip);
}

inline constexpr int kTapClip = 0;
inline constexpr int kSwishClip = 4;

}  // namespace frontend
