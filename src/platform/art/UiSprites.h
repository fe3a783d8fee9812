// SPDX-License-Identifier: MIT
#pragma once
// The common interface sprites every screen uses, drawn once and registered in eng::Sprites:
// "ui/panel", "ui/button_green|blue|orange|red", "ui/circle_white", "ui/white", "ui/star",
// "ui/arrow_left|right", "ui/dice1".."ui/dice6", "ui/icon_pause|play|home|retry|sound_on|sound_off|
// music_on|music_off|share|rate|exit|close", "ui/bar_bg", "ui/bar_fill", "ui/highlight_ring",
// "ui/crown", "ui/bg_menu".
#include <string>
#include <vector>
#include "platform/render/Reference.h"

namespace art {

// World sprites are drawn at the reference screen's density.
constexpr float kPixelsPerUnit = eng::reference::kPixelsPerUnit;

// Draws and registers the sprites (on several threads). A second call does nothing.
void loadUiSprites();

// Every name loadUiSprites registers.
const std::vector<std::string>& uiSpriteNames();

}  // namespace art
