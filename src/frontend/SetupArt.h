// SPDX-License-Identifier: MIT
#pragma once
// The pictures of the Snakes & Ladders setup screen and the shop, defined once (drawn when first
// shown). The characters, backgrounds and boards themselves come from snakes/SnakesArt.h.
#include <string>

namespace frontend {

void loadSetupArt();
// The translucent card behind a page, drawn at exactly `width` × `height` reference pixels so its
// corners keep their shape whatever the number of rows it holds.
std::string sheetSprite(int width, int height);

namespace setupSprite {
inline constexpr const char* kSeatFrame = "setup/seat_frame";  // the frame over a seat's picture
inline constexpr const char* kSeatBadge = "setup/seat_badge";  // the seat number's tab on the frame
inline constexpr const char* kBack = "setup/back";             // the way back to the previous page
inline constexpr const char* kArrowLeft = "setup/arrow_left";
inline constexpr const char* kArrowRight = "setup/arrow_right";
inline constexpr const char* kCountBox = "setup/count_box";
inline constexpr const char* kPerson = "setup/toggle_person";  // the computer toggle: a person plays
inline constexpr const char* kComputer = "setup/toggle_ai";    // the computer plays
inline constexpr const char* kBuy = "setup/buy";               // a price tag button
inline constexpr const char* kOwned = "setup/owned";           // the bought look
inline constexpr const char* kLock = "setup/lock";
inline constexpr const char* kTabOn = "shop/tab_on";
inline constexpr const char* kTabOff = "shop/tab_off";
inline constexpr const char* kTabIcons[3] = {"shop/tab_characters", "shop/tab_boards", "shop/tab_stars"};
}  // namespace setupSprite

}  // namespace frontend
