// SPDX-License-Identifier: MIT
#include "frontend/FrontendTest.h"
#include "frontend/flow/BackAndroid.h"
#include "frontend/flow/BoardBackAndroid.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "settings/SceneNames.h"

using testing_support::FrontendTest;

namespace {

// Presses the back key on the menus and on a BackAndroid added by hand: a known scene name opens
// that scene, "Quit" asks the app to close, and any other target leaves the screen as it is.
// backTo puts the component on a new object and sets its target; the tests then run at least one
// frame before the press.
class BackKeyTest : public FrontendTest {
protected:
    BackAndroid& backTo(const std::string& target) {
        auto& b = engine().create("Back").add<BackAndroid>();
        b.ParentLeveleName = target;
        return b;
    }
};

TEST_F(BackKeyTest, MenuBackOpensItsParentScene) {
    const struct {
        const char* screen;
        const char* parent;
    } menus[] = {{scene::MENU_Snake, scene::Splash_HOME},
                 {scene::MENU_Ludo, scene::Splash_HOME},
                 {scene::SNAKE_Shop, scene::MENU_Snake}};
    for (auto m : menus) {
        open(m.screen);
        step();
        // Going back from a paused screen must also start the clock again, or the parent scene
        // would open frozen.
        engine().clock.timeScale = 0;
        pressBack();
        EXPECT_EQ(scene(), m.parent) << m.screen;
        EXPECT_EQ(engine().clock.timeScale, 1.f) << m.screen;
    }
}

TEST_F(BackKeyTest, QuitClosesTheApp) {
    open(scene::Splash_HOME);
    backTo("Quit");
    step();
    EXPECT_FALSE(eng::Application::quitRequested);
    pressBack();
    EXPECT_TRUE(eng::Application::quitRequested);
    EXPECT_EQ(scene(), scene::Splash_HOME);
}

TEST_F(BackKeyTest, UnknownOrEmptyTargetLeavesTheScreenWithOneLogLine) {
    for (const char* target : {"NoSuchScreen", "", "home"}) {
        SCOPED_TRACE(target);
        open(scene::Splash_HOME);
        backTo(target);
        // The screen's own start-up lines (the channel, the push token) come first.
        step(3);
        // Emptied just before the press, so the one line counted below belongs to the failed
        // target.
        eng::Log::take();
        pressBack();
        EXPECT_EQ(scene(), scene::Splash_HOME);
        EXPECT_EQ(eng::Log::take().size(), 1u);
    }
}

TEST_F(BackKeyTest, OnePressReachesEveryHandlerOnTheScreen) {
    open(scene::Splash_HOME);
    auto& shown = engine().create("Board");
    auto& hidden = engine().create("Setup");
    // The two objects start the opposite way round from what is expected, so both have to be
    // switched by the press.
    shown.setActive(false);
    auto& board = engine().create("BoardBack").add<BoardBackAndroid>();
    board.toShow = &shown;
    board.toDisable = &hidden;
    // A second handler on another object: the board's handler must not use up the press.
    backTo("Quit");
    step();
    pressBack();
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_TRUE(eng::Application::quitRequested);
}

}  // namespace
