// SPDX-License-Identifier: MIT
#pragma once
// The names of every synthesised clip, so layouts can hand them to the sound holders.
namespace audio {

void loadClips();

namespace clip {
// Shared interface and effects singleton.
inline constexpr const char* kClick = "sfx/click";
inline constexpr const char* kJewelCrash = "sfx/jewel_crash";
inline constexpr const char* kLockCrash = "sfx/lock_crash";
inline constexpr const char* kIceCrash = "sfx/ice_crash";
inline constexpr const char* kWin = "sfx/win";
inline constexpr const char* kLose = "sfx/lose";
inline constexpr const char* kStarIn = "sfx/star_in";
inline constexpr const char* kFire = "sfx/fire";
inline constexpr const char* kGun = "sfx/gun";
inline constexpr const char* kBoom = "sfx/boom";
// The photo of the board.
inline constexpr const char* kShutter = "sfx/shutter";
// Ludo.
inline constexpr const char* kDice = "ludo/dice";
inline constexpr const char* kPlayerMove = "ludo/move";
inline constexpr const char* kPlayerDismiss = "ludo/capture";
inline constexpr const char* kSafeHouse = "ludo/safe_house";
inline constexpr const char* kLudoWin = "ludo/win";
// Snakes & Ladders, by the index the match and setup play them at (0 to 10).
inline constexpr const char* kSnake[11] = {
    "snake/0_tap", "snake/1_pop",  "snake/2_six_cheer", "snake/3_six_chime", "snake/4_swish",  "snake/5_dice",
    "snake/6_hop", "snake/7_star", "snake/8_fanfare",   "snake/9_ladder",    "snake/10_slide",
};
// Music.
inline constexpr const char* kMenuMusic = "music/menu";
inline constexpr const char* kPlayMusic = "music/play";
}  // namespace clip

}  // namespace audio
