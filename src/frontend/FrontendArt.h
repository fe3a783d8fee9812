// SPDX-License-Identifier: MIT
#pragma once
// The front end's pictures, drawn once at start-up.
namespace frontend {

void loadArt();

namespace sprite {
inline constexpr const char* kLoaderBackground = "front/bg_loader";
inline constexpr const char* kHomeBackground = "front/bg_home";
inline constexpr const char* kSnakeBackground = "front/bg_snake";
inline constexpr const char* kRibbon = "front/ribbon";
inline constexpr const char* kCardLudo = "front/card_ludo";
inline constexpr const char* kCardSnake = "front/card_snake";
inline constexpr const char* kHelpButton = "front/icon_help";
inline constexpr const char* kBigGreen = "front/button_big_green";
inline constexpr const char* kBigOrange = "front/button_big_orange";
inline constexpr const char* kPanel = "front/panel";
inline constexpr const char* kPanelTall = "front/panel_tall";
inline constexpr const char* kShade = "front/shade";
inline constexpr const char* kStarBadge = "front/star_badge";
// World sprite buttons, drawn at the size they show at their released scale.
inline constexpr const char* kSoundOn = "front/sound_on";
inline constexpr const char* kRate = "front/rate";
inline constexpr const char* kSoundOff = "front/sound_off";
inline constexpr const char* kHomeIcon = "front/icon_home";         // shown at 0.9
inline constexpr const char* kExitIconBig = "front/icon_exit_big";  // shown at 0.25
inline constexpr const char* kButtonYes = "front/button_yes";       // shown at 0.8
inline constexpr const char* kButtonNo = "front/button_no";         // shown at 0.8
// How-to-play pages, in reading order.
inline constexpr const char* kPages[4] = {"front/howto_1", "front/howto_2", "front/howto_3", "front/howto_4"};
}  // namespace sprite

}  // namespace frontend
