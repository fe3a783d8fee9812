// SPDX-License-Identifier: MIT
#include <algorithm>
#include "ads/AdInfo.h"
#include "audio/SoundManager.h"
#include "frontend/FrontendTest.h"
#include "frontend/home/HOME.h"
#include "frontend/home/Tutorial.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/input/TouchArea.h"
#include "platform/render/UI.h"
#include "settings/GameSettings.h"
#include "settings/SceneNames.h"

using testing_support::FrontendTest;

namespace {

class HomeTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        open(scene::HOME);
        step();
        plays();
    }
    std::string event(const std::string& suffix) { return settings::game().AppStore + scene::HOME + suffix; }
    bool clicked() {
        auto p = plays();
        return std::any_of(p.begin(), p.end(), [](auto& s) { return s.source == "SoundManager"; });
    }
};

TEST_F(HomeTest, ButtonsClickAndLogTheirEvents) {
    struct Row {
        const char* button;
        const char* suffix;
        const char* nextScene;
    };
    const Row rows[] = {
        {"ExitApp", "_ExitIcon", scene::HOME},
        {"CloseMenu", "_ExitCloseMenu", scene::HOME},
        {"MENU_Ludo", "_MenuLudo", scene::Splash_MenuLudo},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        tap(r.button);
        EXPECT_TRUE(clicked());
        ASSERT_FALSE(events().empty());
        // Logged in the home screen: the switch waits for the end of the frame.
        EXPECT_EQ(events().back(), event(r.suffix));
        EXPECT_EQ(scene(), r.nextScene);
    }
}

TEST_F(HomeTest, SnakesButtonOpensItsLoader) {
    tap("MENU_Snake");
    EXPECT_EQ(events().back(), event("_MenuSnake"));
    EXPECT_EQ(scene(), scene::Splash_MenuSnake);
}

TEST_F(HomeTest, ExitDialogOpensAndClosesAndYesClosesTheApp) {
    EXPECT_FALSE(active("UIExitApp"));
    tap("ExitApp");
    EXPECT_TRUE(active("UIExitApp"));
    tap("CloseMenu");
    EXPECT_FALSE(active("UIExitApp"));
    tap("ExitApp");
    tap("CloseApp");
    // The close is asked for first; the event still goes out after it.
    EXPECT_TRUE(eng::Application::quitRequested);
    EXPECT_EQ(events().back(), event("_ExitCloseApp"));
    EXPECT_TRUE(clicked());
}

TEST_F(HomeTest, TwoBackPressesShowThenHideTheDialogAndLeaveTheSwitchTouchable) {
    auto& area = *obj("AudioController").get<eng::TouchArea>();
    engine().clock.timeScale = 0;
    pressBack();
    EXPECT_TRUE(active("UIExitApp"));
    EXPECT_FALSE(area.enabled());
    EXPECT_EQ(engine().clock.timeScale, 1.f);
    pressBack();
    EXPECT_FALSE(active("UIExitApp"));
    EXPECT_TRUE(area.enabled());
    EXPECT_EQ(scene(), scene::HOME);
}

// The back key brings the dialog up and switches the sound switch off behind it; "No" closes
// it, and the switch must answer the finger again at once.
TEST_F(HomeTest, NoOnTheExitDialogGivesTheSoundSwitchBack) {
    pressBack();
    ASSERT_TRUE(active("UIExitApp"));
    click("CloseMenu");
    ASSERT_FALSE(active("UIExitApp"));
    const float before = eng::AudioListener::volume();
    click("AudioController");
    EXPECT_NE(eng::AudioListener::volume(), before) << "the sound switch took the press";
    click("AudioController");
    EXPECT_EQ(eng::AudioListener::volume(), before);
}

TEST_F(HomeTest, PagerClampsAtBothEndsAndAlwaysClicks) {
    tap("HowToPlay");
    ASSERT_TRUE(active("Tutorial"));
    auto& pager = comp<Tutorial>();
    auto pages = int(pager.sprites.size());
    ASSERT_GE(pages, 2);
    plays();
    struct Row {
        const char* button;
        int page;
    };
    std::vector<Row> rows = {{"Back", 0}, {"Next", 1}};
    for (int k = 2; k < pages; ++k) rows.push_back({"Next", k});
    rows.push_back({"Next", pages - 1});
    rows.push_back({"Back", pages - 2});
    for (const Row& r : rows) {
        tap(r.button);
        EXPECT_EQ(pager.i, r.page);
        auto p = plays();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].source, "SoundController");
        EXPECT_TRUE(p[0].oneShot);
        auto& image = *pager.image;
        EXPECT_EQ(image.sprite, pager.sprites[size_t(r.page)]);
        EXPECT_EQ(image.gameObject().size.x, float(image.sprite->image.width));
        EXPECT_EQ(pager.caption->text, pager.captions[size_t(r.page)]);
    }
}

TEST_F(HomeTest, SecondNameBuildsTheSameScreen) {
    engine().loadScene(scene::FillBarHome);
    step();
    EXPECT_EQ(scene(), scene::FillBarHome);
    EXPECT_NE(find("MENU_Snake"), nullptr);
    EXPECT_NE(find("UIExitApp"), nullptr);
}

}  // namespace
