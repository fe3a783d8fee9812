// SPDX-License-Identifier: MIT
#include <algorithm>
#include "ads/AdInfo.h"
#include "audio/SoundManager.h"
#include "engagement/Rate/OpenRate.h"
#include "frontend/FrontendTest.h"
#include "frontend/home/HOME.h"
#include "frontend/home/Tutorial.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Json.h"
#include "platform/input/Focus.h"
#include "platform/input/Pointer.h"
#include "platform/input/TouchArea.h"
#include "platform/render/UI.h"
#include "platform/services/Outbox.h"
#include "settings/GameSettings.h"
#include "settings/SceneNames.h"

using testing_support::FrontendTest;

namespace {

// Works through the home screen by finger and back key: its buttons and events, the exit dialog,
// the how-to-play pages, the screen's second name and the rate button. SetUp opens the screen,
// runs one frame and empties the sound log, so the tests hear only what they cause. Both plays()
// and clicked() empty that log when they read it, so a press can be asked about once; event()
// builds the full name that logged events are compared with.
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
        // Sounds from other sources don't count as a click, but they are dropped from the log
        // along with it.
        return std::any_of(p.begin(), p.end(), [](auto& s) { return s.source == "SoundManager"; });
    }
};

TEST_F(HomeTest, ButtonsClickAndLogTheirEvents) {
    struct Row {
        const char* button;
        const char* suffix;
        const char* nextScene;
    };
    // The rows share one run of the screen, so their order matters: ExitApp opens the dialog that
    // CloseMenu closes, and MENU_Ludo comes last because it leaves the home screen.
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
    // CloseApp belongs to the dialog that CloseMenu has just hidden, so the dialog has to be
    // opened again.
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
    // The second press has to undo both halves of the first; hiding the dialog alone would leave
    // the sound switch dead.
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
    // The volume is compared with its own earlier value, so the test works whichever way the
    // switch was set; the second click must bring back exactly that value.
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
    // The rows below need a page 1 and a page before the last; with a single page they would ask
    // for page -1.
    ASSERT_GE(pages, 2);
    // Clears the sound of opening the pages, because each row below expects exactly one.
    plays();
    struct Row {
        const char* button;
        int page;
    };
    // With three pages the rows land on 0, 1, 2, 2, 1: Back on the first page and Next on the last
    // change nothing but still click.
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
        // The object takes the width of the current picture, so a page must not keep the width of
        // the one before it.
        EXPECT_EQ(image.gameObject().size.x, float(image.sprite->image.width));
        EXPECT_EQ(pager.caption->text, pager.captions[size_t(r.page)]);
    }
}

TEST_F(HomeTest, SecondNameBuildsTheSameScreen) {
    // This is the name the frame-counting splash opens; scene() must report it as asked for, while
    // the buttons are those of the usual home screen.
    engine().loadScene(scene::FillBarHome);
    step();
    EXPECT_EQ(scene(), scene::FillBarHome);
    EXPECT_NE(find("MENU_Snake"), nullptr);
    EXPECT_NE(find("UIExitApp"), nullptr);
}

}  // namespace

namespace {

// The store's rate button, right of the menu's rectangle ad: bigger while held, back to its
// resting size on release, which opens the store page and logs its event.
TEST_F(HomeTest, TheRateButtonOpensTheStoreClearOfTheRectangleAd) {
    advance(2);  // the rectangle ad is up
    eng::GameObject& rate = obj("OpenRate");
    eng::GameObject& ad = obj("__ad_primary_rect__/Ad");
    const eng::Rect r = eng::Focus::ringOf(rate), a = eng::Focus::ringOf(ad);
    // Two rectangles are apart as soon as one lies wholly beyond any one edge of the other, so a
    // single true comparison is enough; touching edges count as apart.
    EXPECT_TRUE(r.x >= a.x + a.w || r.x + r.w <= a.x || r.y >= a.y + a.h || r.y + r.h <= a.y) << "over the ad";
    EXPECT_EQ(OpenRate::kPressed, (eng::Vec3{0.95f, 0.95f, 0.95f}));
    EXPECT_EQ(OpenRate::kReleased, (eng::Vec3{0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(rate.localScale, OpenRate::kReleased);
    // Measured once, before the button grows, so that press and release land on the same point.
    const eng::Vec2 at = eng::Pointer::screenCentre(rate);
    engine().input.queuePointer(true, at);
    step();
    EXPECT_EQ(rate.localScale, OpenRate::kPressed);
    engine().input.queuePointer(false, at);
    step();
    EXPECT_EQ(rate.localScale, OpenRate::kReleased);
    EXPECT_EQ(events().back(), event("_Rate"));
    // Only the newest entry is looked at, so requests sent earlier don't matter.
    const auto sent = eng::Outbox::all();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back()["kind"], "url");
    EXPECT_EQ(sent.back()["url"], settings::game().AppStoreLink + eng::Application::identifier);
}

}  // namespace
