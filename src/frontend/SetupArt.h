#pragma once
// The pictures of the Snakes & Ladders setup screen and the shop, defined once (drawn when first
// shown). The characters, backgrounds and boards themselves come from snakes/SnakesArt.h.
namespace frontend {

void loadSetupArt();

namespace setupSprite {
inline constexpr const char* kSheet = "setup/sheet";            // the translucent card behind a page
inline constexpr const char* kSeatFrame = "setup/seat_frame";   // the frame over a seat's picture
inline constexpr const char* kArrowLeft = "setup/arrow_left";
inline constexpr const char* kArrowRight = "setup/arrow_right";
inline constexpr const char* kCountBox = "setup/count_box";
inline constexpr const char* kPerson = "setup/toggle_person";   // the computer toggle: a person plays
inline constexpr const char* kComputer = "setup/toggle_ai";     // the computer plays
inline constexpr const char* kBuy = "setup/buy";                // a price tag button
inline constexpr const char* kOwned = "setup/owned";            // the bought look
inline constexpr const char* kLock = "setup/lock";
inline constexpr const char* kTabOn = "shop/tab_on";
inline constexpr const char* kTabOff = "shop/tab_off";
inline constexpr const char* kTabIcons[3] = {"shop/tab_characters", "shop/tab_boards", "shop/tab_stars"};
}  // namespace setupSprite

}  // namespace frontend
