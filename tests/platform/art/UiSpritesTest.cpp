// SPDX-License-Identifier: MIT
// The common interface sprites are all registered, once.
#include <gtest/gtest.h>
#include "platform/art/UiSprites.h"
#include "platform/render/Sprite.h"

// Loads the interface sprites, then looks each expected name up in the sprite registry and checks
// that it has an image and the common world scale. Comparing the counts catches a name that is
// registered but not listed here, so a new sprite has to be added in both places. A second load
// must then give back the same star.
TEST(UiSprites, RegistersEveryNameOnceWithWorldScale) {
    const char* expected[] = {
        "ui/panel",          "ui/button_green",   "ui/button_blue",   "ui/button_orange",  "ui/button_red",
        "ui/circle_white",   "ui/white",          "ui/star",          "ui/arrow_left",     "ui/arrow_right",
        "ui/dice1",          "ui/dice2",          "ui/dice3",         "ui/dice4",          "ui/dice5",
        "ui/dice6",          "ui/icon_pause",     "ui/icon_play",     "ui/icon_home",      "ui/icon_retry",
        "ui/icon_sound_on",  "ui/icon_sound_off", "ui/icon_music_on", "ui/icon_music_off", "ui/icon_share",
        "ui/icon_rate",      "ui/icon_exit",      "ui/icon_close",    "ui/bar_bg",         "ui/bar_fill",
        "ui/highlight_ring", "ui/crown",          "ui/bg_menu"};
    art::loadUiSprites();
    for (const char* n : expected) {
        auto s = eng::Sprites::get(n);
        // Ends the test at a missing name, because the checks below go through s.
        ASSERT_TRUE(s) << n;
        EXPECT_TRUE(s->image.hasSize()) << n;
        EXPECT_EQ(s->pixelsPerUnit, art::kPixelsPerUnit) << n;
    }
    EXPECT_EQ(art::uiSpriteNames().size(), std::size(expected));
    auto bg = eng::Sprites::get("ui/bg_menu");
    EXPECT_EQ(bg->image.width, 540);
    EXPECT_EQ(bg->image.height, 864);

    auto before = eng::Sprites::get("ui/star");
    art::loadUiSprites();
    EXPECT_EQ(eng::Sprites::get("ui/star"), before);  // the second call leaves the sprites alone
}
