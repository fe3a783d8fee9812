// SPDX-License-Identifier: MIT
// Art is painted when a screen draws it, not when a screen is built: headless nothing is
// painted at all, a drawn screen paints what it shows, and what no live screen holds goes.
#include <string>
#include "platform/backend/Backend.h"
#include "platform/render/Sprite.h"
#include "settings/SceneNames.h"
#include "support/GameTest.h"

namespace {

using eng::Sprites;

class ArtOnDemand : public testing_support::GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        backend.reset();
    }
    void drawOffscreen() {
        backend = eng::Backend::offscreen();
        engine().draw = [this] { backend->drawFrame(); };
    }
    // On the renderer, or waiting in memory to go there.
    static bool shown(const std::string& name) { return Sprites::get(name)->texture != 0; }
    static bool holdsPixels(const std::string& name) { return !Sprites::get(name)->image.pixels.empty(); }
    std::unique_ptr<eng::Backend> backend;
};

TEST_F(ArtOnDemand, EverySpritePaintsTheSizeItDeclares) {
    const auto names = Sprites::names();
    ASSERT_GT(names.size(), 100u);
    for (const std::string& n : names) {
        eng::SpritePtr s = Sprites::get(n);
        const int w = s->image.width, h = s->image.height;
        EXPECT_GT(w * h, 0) << n;
        Sprites::paint(*s);
        EXPECT_EQ(s->image.pixels.size(), size_t(w) * size_t(h)) << n;
    }
    EXPECT_FALSE(logged("instead of")) << "a sprite painted another size than it declares";
}

TEST_F(ArtOnDemand, NothingIsPaintedWhenNothingIsDrawn) {
    const long before = Sprites::paintings();
    for (const char* name : scene::all) {
        open(name);
        advance(1);
    }
    open(scene::GAME_Ludo);
    step(2);
    EXPECT_EQ(Sprites::paintings(), before);
    // The screen still lays its pictures out at their sizes.
    EXPECT_NEAR(obj("Board").size.x, Sprites::get("ludo/board")->worldWidth(), 1e-6);
    EXPECT_GT(obj("Board").size.x, 0);
}

TEST_F(ArtOnDemand, AScreenPaintsWhatItShowsAndLetsGoOfWhatTheNextDoesNotHold) {
    drawOffscreen();
    const long before = Sprites::paintings();
    open(scene::Splash_HOME);
    step(2);
    EXPECT_GT(Sprites::paintings(), before);
    EXPECT_TRUE(shown("front/bg_loader"));
    // The switches live on the persistent button controller; the loader does not show them.
    for (const char* icon : {"ui/icon_sound_on", "ui/icon_sound_off", "ui/icon_music_on", "ui/icon_music_off"}) {
        EXPECT_FALSE(shown(icon)) << icon;
        EXPECT_FALSE(holdsPixels(icon)) << icon;
    }

    open(scene::GAME_Ludo);
    step(2);
    ASSERT_TRUE(shown("ludo/board"));
    EXPECT_FALSE(holdsPixels("ludo/board")) << "the renderer has the board; its painted copy should go";
    open(scene::HOME);
    step(2);
    EXPECT_FALSE(shown("ludo/board")) << "the home screen keeps the Ludo board's texture";
    EXPECT_FALSE(holdsPixels("ludo/board"));
}

TEST_F(ArtOnDemand, ArtLetGoAndShownAgainDrawsTheSamePixels) {
    drawOffscreen();
    // The home screen's backdrop is opaque and drawn at its own size, the cards are drawn
    // smaller than painted and the labels are text: each kind of picture the device keeps.
    open(scene::HOME);
    advance(1);
    const eng::Image first = backend->capture();
    open(scene::GAME_Ludo);
    step(2);
    ASSERT_FALSE(shown("front/bg_home"));
    ASSERT_FALSE(holdsPixels("front/bg_home"));
    open(scene::HOME);
    advance(1);
    const eng::Image again = backend->capture();
    ASSERT_EQ(again.pixels.size(), first.pixels.size());
    size_t differing = 0;
    for (size_t i = 0; i < first.pixels.size(); ++i) differing += first.pixels[i] != again.pixels[i];
    EXPECT_EQ(differing, 0u);
}

}  // namespace
