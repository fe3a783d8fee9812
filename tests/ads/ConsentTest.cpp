// SPDX-License-Identifier: MIT
// The consent prompt on the first run and from the home screen, the rate-or-share chooser, and
// the native ad panel.
#include "AdsTest.h"
#include "ads/AdNative.h"
#include "frontend/flow/CountdownLoader.h"
#include "platform/core/Log.h"
#include "platform/render/UI.h"
#include "settings/GameSettings.h"

namespace ads_test {
namespace {

class ConsentTest : public AdsTest {
protected:
    bool shown(const std::string& name) { return obj(name).activeInHierarchy(); }
    // The loader's events of the ads and the prompts; those of the launch services are theirs.
    std::vector<std::string> eventsIn(const std::string& screen) {
        std::vector<std::string> own;
        for (const std::string& e : AdsTest::eventsIn(screen))
            if (e.rfind("_Notification", 0) != 0 && e.rfind("_FCM", 0) != 0) own.push_back(e);
        return own;
    }
    frontend::CountdownLoaderBase& loader() { return *engine().findObjectOfType<frontend::CountdownLoaderBase>(); }
};

// A new install: the panel comes first and the countdown stands still until the player
// answers; the answer is kept and the chooser follows half a second later.
TEST_F(ConsentTest, TheFirstRunAsksBeforeTheCountdownRuns) {
    const struct {
        const char* button;
        int npa;
        const char* event;
    } answers[] = {{"UserAccept", 0, "_Privacy_Accept_PA0"}, {"UserCancel", 1, "_Privacy_Cancel_NPA1"}};
    for (const auto& a : answers) {
        SetUp();
        open(scene::Splash_HOME);
        step();
        ASSERT_TRUE(shown("UIPrivacy"));
        EXPECT_EQ(clockScale(), 0);
        const float held = loader().currentTime;
        advance(10);
        EXPECT_FLOAT_EQ(loader().currentTime, held);
        EXPECT_EQ(obj("showTimer").get<eng::UIText>()->text, "5");
        EXPECT_FALSE(shown("continueButton"));
        EXPECT_EQ(eventsIn(scene::Splash_HOME), std::vector<std::string>{""});

        press(a.button);
        EXPECT_EQ(saved::npa.get(), a.npa) << a.button;
        EXPECT_FALSE(shown("UIPrivacy"));
        EXPECT_EQ(clockScale(), 1);
        advance(0.6f);
        // On a new install the chooser finds no match played: its toast is silent.
        EXPECT_EQ(eventsIn(scene::Splash_HOME), (std::vector<std::string>{"", a.event, "_ShowRS"})) << a.button;
        EXPECT_EQ(requests("toast").size(), 0u);
        EXPECT_EQ(requests("adRequest", "primary", "native").size(), 0u);
        advance(3.5f);
        EXPECT_TRUE(shown("continueButton"));
        TearDown();
    }
}

TEST_F(ConsentTest, ThePrivacyLinkOpensThePolicyPage) {
    open(scene::Splash_HOME);
    step();
    press("PrivacyLink");
    ASSERT_EQ(requests("url").size(), 1u);
    EXPECT_EQ(requests("url")[0]["url"], settings::game().privacy);
    EXPECT_EQ(logged(scene::Splash_HOME, "_Privacy_OpenLink"), 1);
    EXPECT_TRUE(shown("UIPrivacy"));
}

// The home screen's shield opens the same question; answering it changes the consent and
// nothing else: no chooser, no native ad, the clock never stopped.
TEST_F(ConsentTest, TheHomeScreenAsksAgainWhenThePlayerWants) {
    saved::npa.set(0);
    open(scene::HOME);
    advance(1);  // the menu banner has come
    EXPECT_FALSE(shown("UIPrivacy"));
    press("ShowPrivacyUI");
    EXPECT_TRUE(shown("UIPrivacy"));
    EXPECT_EQ(clockScale(), 1);
    press("UserCancel");
    EXPECT_EQ(saved::npa.get(), 1);
    EXPECT_FALSE(shown("UIPrivacy"));
    advance(1);
    press("ShowPrivacyUI");
    press("UserAccept");
    EXPECT_EQ(saved::npa.get(), 0);
    EXPECT_EQ(eventsIn(scene::HOME),
              (std::vector<std::string>{"", "_AdRect_Loaded", "_Privacy_OpenUI", "_Privacy_Cancel_NPA1",
                                        "_Privacy_OpenUI", "_Privacy_Accept_PA0"}));
    EXPECT_EQ(requests("adRequest", "primary", "native").size(), 0u);
}

// On every later visit to the home loader the chooser offers a panel 0.5 s after the start.
TEST_F(ConsentTest, TheChooserPicksTheRatePanelOrTheSecondSharePromo) {
    const struct {
        int closed, feedback, openLink, ludo, snake;
        const char* pop;
        const char* chosen;  // the suffix after "_ShowRS", or null
    } cases[] = {
        {3, 0, 0, 1, 0, "PopOFF", "_Share2"}, {3, 1, 1, 0, 1, "PopOFF", "_Share2"},
        {0, 1, 0, 1, 1, "PopOFF", "_Share1"}, {2, 0, 1, 0, 2, "PopOFF", "_Share1"},
        {2, 0, 0, 1, 0, "PopOFF", "_Rate"},   {0, 0, 0, 0, 0, "PopOFF", nullptr},
        {0, 0, 0, 1, 1, "PopON", nullptr},    {3, 0, 0, 1, 1, "PopON", nullptr},
    };
    auto panelOf = [](const std::string& chosen) { return chosen == "_Rate" ? "panelRate" : "panelShare"; };
    for (const auto& c : cases) {
        SetUp();
        saved::npa.set(1);
        saved::RateUsClosed.set(c.closed);
        saved::RateUsFeedback.set(c.feedback);
        saved::RateUsOpenLink.set(c.openLink);
        counters(c.ludo, c.snake);
        open(scene::Splash_HOME);
        step();
        saved::PopStatus.set(c.pop);  // a panel opened after the screen was made
        advance(0.4f);
        EXPECT_EQ(logged(scene::Splash_HOME, "_ShowRS"), 0);
        advance(0.2f);
        std::vector<std::string> expected{"", "_ShowRS"};
        // The panel logs its own showing, then the chooser its choice.
        if (c.chosen) expected.push_back(std::string(c.chosen) == "_Rate" ? "_RateUI_Show" : "_SharePromo_Show_NoFill");
        if (c.chosen) expected.push_back(c.chosen);
        for (const char* panel : {"panelRate", "panelShare"})
            EXPECT_EQ(shown(panel), c.chosen && std::string(panelOf(c.chosen)) == panel) << c.closed << c.pop;
        EXPECT_EQ(eventsIn(scene::Splash_HOME), expected) << c.closed << c.feedback << c.openLink << c.pop;
        EXPECT_EQ(saved::PopStatus.get(), c.chosen ? "PopON" : c.pop);
        EXPECT_EQ(clockScale(), c.chosen ? 0 : 1);
        TearDown();
    }
}

// The native ad is filled into its card on the frame after it arrives, its parts registered
// (a press on the headline is a click on the ad); with none, the card stays hidden and the
// chooser runs.
TEST_F(ConsentTest, TheNativeAdFillsItsCardOrGivesWayToTheChooser) {
    saved::npa.set(0);
    open(scene::MENU_Snake);
    step();
    ASSERT_EQ(requests("adRequest", "primary", "native").size(), 1u);
    EXPECT_FALSE(shown("UINative"));
    // The answer is handed to the main thread at the start of a frame; that frame fills the card.
    ASSERT_TRUE(runUntil([&] { return logged(scene::MENU_Snake, "_AdNative_Loaded") == 1; }, 2));
    EXPECT_FALSE(comp<AdNative>().nativeLoaded);
    EXPECT_TRUE(shown("UINative"));
    const eng::NativeAssets* ad = comp<AdNative>().nativeAd.native();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(obj("adHeadline").get<eng::UIText>()->text, ad->headline);
    EXPECT_EQ(obj("adBody").get<eng::UIText>()->text, ad->body);
    EXPECT_EQ(obj("adAdvertiser").get<eng::UIText>()->text, ad->advertiser);
    EXPECT_EQ(obj("adCallToAction").get<eng::UIText>()->text, ad->callToAction);
    EXPECT_NE(obj("adBanner").get<eng::RawImage>()->texture, nullptr);
    EXPECT_NE(obj("adChoices").get<eng::RawImage>()->texture, nullptr);
    press("adHeadline");
    EXPECT_TRUE(logged("Test ad clicked: native"));

    SetUp();
    saved::npa.set(0);
    counters(1, 0);
    fill("primary", AdFormat::Native, false);
    open(scene::MENU_Snake);
    advance(0.6f);
    EXPECT_FALSE(shown("UINative"));
    EXPECT_EQ(logged(scene::MENU_Snake, "_ShowRS"), 0);
    advance(0.5f);
    EXPECT_EQ(logged(scene::MENU_Snake, "_ShowRS"), 1);
    EXPECT_EQ(logged(scene::MENU_Snake, "_Rate"), 1);
    EXPECT_TRUE(shown("panelRate"));
}

}  // namespace
}  // namespace ads_test
