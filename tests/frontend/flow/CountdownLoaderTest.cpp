// SPDX-License-Identifier: MIT
#include <cmath>
#include "frontend/FrontendTest.h"
#include "frontend/flow/CountdownLoader.h"
#include "platform/render/UI.h"
#include "platform/tween/Tween.h"
#include "settings/SceneNames.h"

using testing_support::FrontendTest;

namespace {

// 1/32 s frames add up exactly, so "4.0 s have passed" falls on frame 128.
constexpr float kExact = 1.f / 32;

// Drives the countdown loaders frame by frame and checks when the continue button replaces the
// loading picture, what the timer shows until then, how the bar grows and which scene the button
// opens. Each test opens its loader and steps from the first frame, so with kExact a frame count
// is also an exact time. The colour check compares all four channels with the loader's own
// kTimerYellow.
class CountdownLoaderTest : public FrontendTest {
protected:
    eng::UIText& timer() { return *obj("showTimer").get<eng::UIText>(); }
    bool yellow() {
        auto c = timer().color;
        auto y = frontend::CountdownLoaderBase::kTimerYellow;
        return c.r == y.r && c.g == y.g && c.b == y.b && c.a == y.a;
    }
};

TEST_F(CountdownLoaderTest, ContinueFirstShowsWhenFourSecondsHavePassed) {
    open(scene::Splash_HOME);
    // 127 frames are 3.97 s, one frame short of the mark, so nothing may have changed yet.
    step(127, kExact);
    EXPECT_FALSE(active("continueButton"));
    EXPECT_TRUE(active("Loading"));
    EXPECT_TRUE(active("showTimer"));
    step(1, kExact);
    EXPECT_TRUE(active("continueButton"));
    EXPECT_FALSE(active("Loading"));
    EXPECT_FALSE(active("showTimerHide"));
    // The countdown starts from 5, so 1 s is left on frame 128; the loader still reads exactly 0
    // once the button is up.
    EXPECT_EQ(comp<Splash_Home>().currentTime, 0.f);
    // It stays up, frame after frame, and nothing moves on without the press.
    step(200, kExact);
    EXPECT_TRUE(active("continueButton"));
    EXPECT_EQ(scene(), scene::Splash_HOME);
}

TEST_F(CountdownLoaderTest, TimerShowsRoundedSecondsAndTurnsYellowAtThree) {
    struct Row {
        int frames;  // of 1/32 s since the start
        const char* text;
        bool yellow;
    };
    // The time left is 5 minus frames / 32. The text and the colour change at different moments:
    // frame 63 leaves 3.03 and frame 64 leaves 3.0, both shown as "3", but only the second is
    // yellow.
    const Row rows[] = {
        {1, "5", false},   // 4.97
        {16, "5", false},  // 4.5 rounds away from zero
        {17, "4", false},  // 4.47
        {48, "4", false},  // 3.5
        {63, "3", false},  // 3.03
        {64, "3", true},   // 3.0
        {96, "2", true},   // 2.0
        {127, "1", true},  // 1.03
    };
    open(scene::Splash_HOME);
    int ran = 0;
    for (const Row& r : rows) {
        // Rows hold the total since the start while step takes an increment, so they must stay in
        // rising order; the second row runs 16 - 1 = 15 frames.
        step(r.frames - ran, kExact);
        ran = r.frames;
        EXPECT_EQ(timer().text, r.text) << "after " << r.frames << " frames";
        EXPECT_EQ(yellow(), r.yellow) << "after " << r.frames << " frames";
    }
}

TEST_F(CountdownLoaderTest, OneLongFirstFrameShowsContinueAtOnce) {
    open(scene::Splash_HOME);
    // Six seconds in one frame jump over both the yellow mark and the button's mark, so neither
    // may rely on a frame landing between them.
    step(1, 6.f);
    EXPECT_TRUE(active("continueButton"));
    EXPECT_TRUE(yellow());
}

TEST_F(CountdownLoaderTest, BarGrowsToFullWidthOverFourSeconds) {
    open(scene::Splash_MenuLudo);
    auto& bar = obj("loadbar");
    EXPECT_EQ(bar.localScale.x, 0.f);
    step(64, kExact);
    // At an even pace the tween has had 63 of its 128 frames here, which gives 0.492 and fits the
    // tolerance.
    EXPECT_NEAR(bar.localScale.x, 0.5f, 0.01f);
    // The tween takes its first step in the frame after the screen starts.
    step(65, kExact);
    EXPECT_NEAR(bar.localScale.x, 1.f, 1e-4f);
}

TEST_F(CountdownLoaderTest, ContinueOpensEachLoadersTarget) {
    struct Row {
        const char* loader;
        const char* target;
    };
    for (Row r : {Row{scene::Splash_HOME, scene::HOME}, Row{scene::Splash_MenuLudo, scene::MENU_Ludo},
                  Row{scene::Splash_MenuSnake, scene::MENU_Snake}}) {
        SCOPED_TRACE(r.loader);
        open(r.loader);
        step(130, kExact);
        tap("continueButton");
        EXPECT_EQ(scene(), r.target);
    }
}

TEST_F(CountdownLoaderTest, FollowsTheGameClock) {
    open(scene::Splash_HOME);
    step(1, kExact);
    engine().clock.timeScale = 0;
    // More than nine seconds of frames pass, yet the text stays where the first frame left it.
    step(300, kExact);
    EXPECT_FALSE(active("continueButton"));
    EXPECT_EQ(timer().text, "5");
}

}  // namespace
