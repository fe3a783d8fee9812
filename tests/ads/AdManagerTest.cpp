// SPDX-License-Identifier: MIT
// The ad controller on the real match screens: the start routine in game time, interstitials
// with their fallback, "IntStatus", the app-open ad, the offers, the back key and teardown.
#include <cmath>
#include <functional>
#include <set>
#include "AdsTest.h"
#include "ludo/GameManager.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/UtcClock.h"
#include "settings/GameSettings.h"

namespace ads_test {
namespace {

// The long runs take frames of a tenth of a second; a moment lands within one frame of its due time.
constexpr float kLongFrame = 0.1f;
constexpr double kFrameTolerance = 1.5 * kLongFrame;

class AdManagerTest : public AdsTest {
protected:
    void openLudo() {
        open(scene::GAME_Ludo);
        step();
    }
    // Pauses, closes the interstitial that follows, and resumes play.
    void pauseAndResume() {
        press("Pause");
        advance(1.5f);
        if (AdNetwork::fullScreenOnScreen()) press("__ad__/Close");
        press("Pause_Resume");
    }
    void toBackgroundAndBack() {
        engine().applicationPause(true);
        step();
        engine().applicationPause(false);
        step(2);
    }
};

// Every wait counts game time: with the clock stopped from 100 s to 400 s of real time the
// rate offer, due at 175 s of game time, comes at 475 s.
TEST_F(AdManagerTest, TheStartRoutineSpreadsItsWorkOverGameTime) {
    flags("PopOFF", "IntON");
    counters(2, 2);
    openLudo();
    EXPECT_EQ(saved::IntStatus.get(), "IntOFF");

    struct Moment {
        const char* what;
        std::function<bool()> came;
        double gameTime, realTime;
    } moments[] = {
        {"primary banner", [] { return count("adRequest", "primary", "banner") > 0; }, 2, 2},
        {"mediation banner", [] { return count("adRequest", "mediation", "banner") > 0; }, 2, 2},
        {"interstitial", [] { return count("adRequest", "primary", "interstitial") > 0; }, 5, 5},
        {"app-open ad", [] { return count("adRequest", "primary", "appOpen") > 0; }, 35, 35},
        {"rate offer", [] { return saved::PopON.held(); }, 175, 475},
    };
    for (auto& m : moments) {
        while (!m.came() && engine().clock.unscaledTime < 600) {
            const double now = engine().clock.unscaledTime;
            engine().clock.timeScale = now >= 100 && now < 400 ? 0.f : 1.f;
            step(1, kLongFrame);
        }
        EXPECT_NEAR(engine().clock.time, m.gameTime, kFrameTolerance) << m.what;
        EXPECT_NEAR(engine().clock.unscaledTime, m.realTime, kFrameTolerance) << m.what;
    }
    // The offer stops the clock; once closed the share offer follows at 355 s of game time.
    EXPECT_EQ(clockScale(), 0);
    EXPECT_TRUE(obj("panelRate").activeInHierarchy());
    EXPECT_EQ(logged(scene::GAME_Ludo, "_AdInt_Cache"), 1);
    press("OnClose");
    EXPECT_EQ(clockScale(), 1);
    while (!saved::PopON.held() && engine().clock.time < 400) step(1, kLongFrame);
    EXPECT_NEAR(engine().clock.time, 355, kFrameTolerance);
    EXPECT_EQ(clockScale(), 0);
    EXPECT_TRUE(obj("panelShare").activeInHierarchy());
    EXPECT_EQ(logged(scene::GAME_Ludo, "_PopON_Skip_RateUs") + logged(scene::GAME_Ludo, "_PopON_Skip_SharePROMO"), 0);
}

// The interstitial asked for 1.1 s after the pause button: primary first, then the mediation
// network, else nothing; the shown ad's close button (pressed where it is drawn) ends "IntON".
TEST_F(AdManagerTest, ThePauseInterstitialComesFromThePrimaryThenTheMediationNetwork) {
    const struct {
        bool primary, mediation;
        const char* medAds;
        const char* event;
        const char* shownBy;  // network of the ad on screen, or null
    } cases[] = {
        {true, true, "ON", "_AdShowInt_AdMob", "primary"},
        {true, false, "ON", "_AdShowInt_AdMob", "primary"},
        {false, true, "ON", "_AdShowInt_MAX", "mediation"},
        // The banner switch leaves the mediation interstitial alone.
        {false, true, "OFF", "_AdShowInt_MAX", "mediation"},
        {false, false, "ON", "_AdShowInt_NoFill", nullptr},
    };
    for (const auto& c : cases) {
        SetUp();
        settings::game().MedAdsStatus = c.medAds;
        fill("primary", AdFormat::Interstitial, c.primary);
        fill("mediation", AdFormat::Interstitial, c.mediation);
        openLudo();
        advance(7);
        EXPECT_EQ(logged(scene::GAME_Ludo, "_AdIntMAX_Cache"), c.primary ? 0 : 1) << c.event;
        press("Pause");
        advance(1.0f);
        EXPECT_EQ(logged(scene::GAME_Ludo, c.event), 0) << "asked for before 1.1 s";
        advance(0.2f);
        EXPECT_EQ(logged(scene::GAME_Ludo, c.event), 1) << c.event;
        EXPECT_EQ(saved::IntStatus.get(), "IntON") << c.event;
        EXPECT_EQ(AdNetwork::fullScreenOnScreen(), c.shownBy != nullptr) << c.event;
        if (c.shownBy) {
            EXPECT_EQ(count("adShow", c.shownBy, "interstitial"), 1u) << c.event;
            press("__ad__/Close");
            step();
            EXPECT_FALSE(AdNetwork::fullScreenOnScreen()) << c.event;
            EXPECT_EQ(saved::IntStatus.get(), "IntOFF") << c.event;
        }
        settings::game().MedAdsStatus = "ON";
        TearDown();
    }
}

// Back at the board before the panel's interstitial was due (1.1 s after the press): the ad is
// not shown over the play. Waiting for it still brings it.
TEST_F(AdManagerTest, AQuickResumeOrContinueBringsNoInterstitial) {
    const struct {
        const char* open;  // the match operation that opens the panel
        const char* close;
        float after;  // seconds from the opening to the close
        bool shown;
    } cases[] = {
        {"Pause", "Pause_Resume", 0.8f, false},
        {"WinAds", "WinAdsContinue", 0.8f, false},
        {"Pause", "Pause_Resume", 1.5f, true},
        {"WinAds", "WinAdsContinue", 1.5f, true},
    };
    for (const auto& c : cases) {
        SetUp();
        openLudo();
        advance(7);
        // The pause is pressed; a win panel comes from the match itself.
        if (c.open == std::string("Pause"))
            press("Pause");
        else
            comp<GameManager>().call(c.open);
        advance(c.after);
        if (AdNetwork::fullScreenOnScreen()) press("__ad__/Close");
        press(c.close);
        advance(2);
        EXPECT_EQ(count("adShow", "primary", "interstitial"), c.shown ? 1u : 0u) << c.close << " after " << c.after;
        EXPECT_FALSE(AdNetwork::fullScreenOnScreen()) << c.close << " after " << c.after;
        TearDown();
    }
}

// After a no-fill "IntStatus" stays "IntON" until play resumes, and no app-open ad shows on a
// return to the app meanwhile. Once play resumes one does; it stops the clock and hides the
// banners, and closing it brings both back.
TEST_F(AdManagerTest, NoFillHoldsBackTheAppOpenAdUntilPlayResumes) {
    counters(2, 2);
    fill("primary", AdFormat::Interstitial, false);
    fill("mediation", AdFormat::Interstitial, false);
    openLudo();
    advance(36);
    ASSERT_EQ(count("adRequest", "primary", "appOpen"), 1u);
    press("Pause");
    advance(1.5f);
    ASSERT_EQ(logged(scene::GAME_Ludo, "_AdShowInt_NoFill"), 1);
    advance(30);
    toBackgroundAndBack();
    EXPECT_EQ(saved::IntStatus.get(), "IntON");
    EXPECT_EQ(logged(scene::GAME_Ludo, "_AdShowAppOpen"), 0);
    EXPECT_FALSE(AdNetwork::fullScreenOnScreen());

    press("Pause_Resume");
    advance(0.3f);
    EXPECT_EQ(saved::IntStatus.get(), "IntOFF");
    advance(5.5f);  // the banners come back 5.2 s after the resume
    ASSERT_NE(find("__ad_primary_banner__"), nullptr);
    toBackgroundAndBack();
    EXPECT_EQ(logged(scene::GAME_Ludo, "_AdShowAppOpen"), 1);
    EXPECT_TRUE(AdNetwork::fullScreenOnScreen());
    EXPECT_EQ(clockScale(), 0);
    EXPECT_EQ(find("__ad_primary_banner__"), nullptr);
    EXPECT_TRUE(ads().isShowingAppOpen);

    press("__ad__/Close");
    step();
    EXPECT_EQ(clockScale(), 1);
    EXPECT_FALSE(ads().isShowingAppOpen);
    EXPECT_FALSE(ads().appOpenAdObj);
    advance(5.5f);
    EXPECT_NE(find("__ad_primary_banner__"), nullptr);
    // The next return has no ad left to show until the next caching moment.
    toBackgroundAndBack();
    EXPECT_EQ(logged(scene::GAME_Ludo, "_AdShowAppOpen"), 1);
}

// Loaded only after two matches of each game; shown on a return to the app while "IntOFF" and
// within four hours of universal time of its loading.
TEST_F(AdManagerTest, TheAppOpenAdGate) {
    const struct {
        int ludo, snake;
        double hoursLater;
        const char* intStatus;
        bool loads, shows;
    } cases[] = {
        {1, 2, 0, "IntOFF", false, false},  {2, 1, 0, "IntOFF", false, false},   {2, 2, 0, "IntOFF", true, true},
        {2, 2, 3.99, "IntOFF", true, true}, {2, 2, 4.01, "IntOFF", true, false}, {2, 2, 0, "IntON", true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        counters(c.ludo, c.snake);
        openLudo();  // the match start raises the Ludo count by one: set it back
        saved::GameStartLudo.set(c.ludo);
        advance(34.9f);
        EXPECT_EQ(count("adRequest", "primary", "appOpen"), 0u);
        advance(1);
        EXPECT_EQ(count("adRequest", "primary", "appOpen"), c.loads ? 1u : 0u) << c.ludo << c.snake;
        eng::UtcClock::advance(c.hoursLater * 3600);
        saved::IntStatus.set(c.intStatus);
        toBackgroundAndBack();
        EXPECT_EQ(logged(scene::GAME_Ludo, "_AdShowAppOpen"), c.shows ? 1 : 0) << c.hoursLater << c.intStatus;
        EXPECT_EQ(AdNetwork::fullScreenOnScreen(), c.shows) << c.hoursLater << c.intStatus;
        TearDown();
    }
}

// An expired ad is replaced at the next caching moment: 20 s after play resumes.
TEST_F(AdManagerTest, AnExpiredAppOpenAdIsReplacedAtTheNextCachingMoment) {
    counters(2, 2);
    openLudo();
    advance(36);
    eng::UtcClock::advance(5 * 3600);
    pauseAndResume();
    advance(19);
    EXPECT_EQ(count("adRequest", "primary", "appOpen"), 1u);
    advance(2);
    EXPECT_EQ(count("adRequest", "primary", "appOpen"), 2u);
    saved::IntStatus.set("IntOFF");
    toBackgroundAndBack();
    EXPECT_EQ(logged(scene::GAME_Ludo, "_AdShowAppOpen"), 1);
}

// Each offer reads "PopStatus" first; a shown one raises it and stops the clock.
TEST_F(AdManagerTest, OffersWaitForNoPanelAndTheRateCounters) {
    const struct {
        void (AdManager::*offer)();
        const char* pop;
        int closed, feedback, openLink;
        const char* event;  // what is logged: the skip, or the panel's own event
        const char* panel;  // the panel shown, or null
    } cases[] = {
        {&AdManager::ShowRate, "PopON", 0, 0, 0, "_PopON_Skip_RateUs", nullptr},
        {&AdManager::ShowRate, "", 0, 0, 0, "_PopON_Skip_RateUs", nullptr},  // never written: as if open
        {&AdManager::ShowRate, "PopOFF", 2, 0, 0, "_RateUI_Show", "panelRate"},
        {&AdManager::ShowRate, "PopOFF", 3, 0, 0, nullptr, nullptr},
        {&AdManager::ShowRate, "PopOFF", 0, 1, 0, nullptr, nullptr},
        {&AdManager::ShowRate, "PopOFF", 0, 0, 1, nullptr, nullptr},
        {&AdManager::ShowShare, "PopON", 0, 0, 0, "_PopON_Skip_SharePROMO", nullptr},
        {&AdManager::ShowShare, "PopOFF", 5, 1, 1, "_SharePromo_Show", "panelShare"},
        {&AdManager::ShowShare2, "PopON", 0, 0, 0, "_PopON_Skip_SharePROMO2", nullptr},
        {&AdManager::ShowShare2, "PopOFF", 5, 1, 1, "_SharePromo_Show_NoFill", "panelShare"},
    };
    for (const auto& c : cases) {
        SetUp();
        openLudo();
        saved::PopStatus.set(c.pop);
        saved::RateUsClosed.set(c.closed);
        saved::RateUsFeedback.set(c.feedback);
        saved::RateUsOpenLink.set(c.openLink);
        const size_t before = eventsIn(scene::GAME_Ludo).size();
        (ads().*c.offer)();
        auto after = eventsIn(scene::GAME_Ludo);
        std::vector<std::string> sent(after.begin() + long(before), after.end());
        EXPECT_EQ(sent, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{}) << c.pop << c.closed;
        EXPECT_EQ(saved::PopStatus.get(), c.panel ? "PopON" : c.pop) << c.pop << c.closed;
        EXPECT_EQ(clockScale(), c.panel ? 0 : 1) << c.pop << c.closed;
        for (const char* panel : {"panelRate", "panelShare"})
            EXPECT_EQ(obj(panel).activeInHierarchy(), c.panel && std::string(c.panel) == panel) << c.event;
        TearDown();
    }
}

// The controller handles the back key once in its life: "_Back" and the second share promo.
TEST_F(AdManagerTest, OnlyTheFirstBackPressCounts) {
    openLudo();
    saved::PopStatus.set("PopOFF");
    pressBack();
    EXPECT_EQ(logged(scene::GAME_Ludo, "_Back"), 1);
    EXPECT_TRUE(obj("panelShare").activeInHierarchy());
    EXPECT_EQ(saved::PopStatus.get(), "PopON");
    EXPECT_EQ(clockScale(), 0);
    EXPECT_EQ(ads().BackClick, 2);
    press("CloseShare");
    EXPECT_EQ(saved::PopStatus.get(), "PopOFF");
    EXPECT_EQ(clockScale(), 1);
    pressBack();
    EXPECT_EQ(logged(scene::GAME_Ludo, "_Back"), 1);
    EXPECT_EQ(saved::PopStatus.get(), "PopOFF");
    EXPECT_EQ(clockScale(), 1);
}

// A screen asks for the teardown and is then torn down itself: each ad goes once, and nothing
// the routine or the timers had planned happens afterwards.
TEST_F(AdManagerTest, ReleaseTwiceDestroysEachAdOnceAndStopsEverything) {
    counters(2, 2);
    openLudo();
    advance(36);
    ASSERT_TRUE(ads().appOpenAdObj);
    pauseAndResume();  // plans banners, caching and the app-open ad 5, 10 and 20 s on
    ads().Release();
    ads().Release();
    EXPECT_FALSE(ads().banAd);
    EXPECT_FALSE(ads().appOpenAdObj);
    const size_t requestsBefore = requests("adRequest").size();
    advance(200);
    EXPECT_EQ(requests("adRequest").size(), requestsBefore);
    EXPECT_EQ(logged(scene::GAME_Ludo, "_PopON_Skip_RateUs"), 0);
    engine().loadScene(scene::Splash_HOME);
    step(2);
    EXPECT_EQ(count("adDestroy", "primary", "banner"), 1u);
    EXPECT_EQ(count("adDestroy", "mediation", "banner"), 1u);
    EXPECT_EQ(count("adDestroy", "primary", "appOpen"), 1u);
}

// Answers that come after the screen is gone find nothing to change: no fallback, no banner,
// no app-open ad kept (and, under the sanitizers, no destroyed object touched).
TEST_F(AdManagerTest, LateAnswersAfterTheScreenIsGoneChangeNothing) {
    counters(2, 2);
    fill("primary", AdFormat::Banner, true, 60);
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::AppOpen}) fill("primary", f, false, 60);
    fill("mediation", AdFormat::Banner, true, 60);
    openLudo();
    advance(36);
    ASSERT_EQ(count("adRequest", "primary", "appOpen"), 1u);
    engine().loadScene(scene::Splash_HOME);
    step(2);
    advance(70);
    EXPECT_EQ(logged(scene::GAME_Ludo, "_AdIntMAX_Cache") + logged(scene::Splash_HOME, "_AdIntMAX_Cache"), 0);
    EXPECT_EQ(count("adRequest", "mediation", "interstitial"), 0u);
    EXPECT_EQ(find("__ad_primary_banner__"), nullptr);
    EXPECT_EQ(find("__ad_mediation_banner__"), nullptr);
    EXPECT_FALSE(logged("Failed to load ad!"));
}

// Every request to the primary network carries the consent answer; "0" until there is one.
TEST_F(AdManagerTest, EveryPrimaryRequestCarriesTheConsentAnswer) {
    const struct {
        int npa;  // -1: never answered
        const char* sent;
    } cases[] = {{-1, "0"}, {0, "0"}, {1, "1"}};
    for (const auto& c : cases) {
        SetUp();
        if (c.npa >= 0) saved::npa.set(c.npa);
        counters(2, 2);
        openLudo();
        advance(36);
        open(scene::HOME);
        step(2);
        open(scene::MENU_Snake);
        advance(1);
        const auto primary = requests("adRequest", "primary");
        std::set<std::string> formats;
        for (const Json& r : primary) {
            formats.insert(r["format"].get<std::string>());
            EXPECT_EQ(r["extras"].value(saved::npa.name, "missing"), c.sent) << r.dump();
        }
        // The menu's native ad waits for an answer to the consent prompt.
        std::set<std::string> expected{"banner", "interstitial", "appOpen", "rect"};
        if (c.npa >= 0) expected.insert("native");
        EXPECT_EQ(formats, expected);
        TearDown();
    }
}

// Each loader asks the shared controller to start the networks and analytics; only the first
// request of each kind in a run reaches its SDK. The mediation key goes nowhere it can be read.
TEST_F(AdManagerTest, NetworksStartOncePerRunAndTheMediationKeyStaysSecret) {
    for (const char* loader :
         {scene::Splash_HOME, scene::Splash_MenuLudo, scene::Splash_MenuSnake, scene::Splash_HOME}) {
        open(loader);
        step(2);
    }
    EXPECT_EQ(requests("adInit", "primary").size(), 1u);
    EXPECT_EQ(requests("adInit", "mediation").size(), 1u);
    EXPECT_EQ(requests("analyticsInit").size(), 1u);
    EXPECT_TRUE(AdManager::Instance()._isMedInitialized);

    openLudo();
    advance(7);
    const std::string key = settings::game().MedSdkKey;
    ASSERT_FALSE(key.empty());
    for (const Json& r : eng::Outbox::all()) EXPECT_EQ(r.dump().find(key), std::string::npos) << r.dump();
    for (const auto& line : eng::Log::all()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    eng::Fields f;
    ads().inspect(f);
    EXPECT_EQ(f.json().dump().find(key), std::string::npos);
    EXPECT_EQ(engine().statics("AdInfo").dump().find(key), std::string::npos);
}

TEST_F(AdManagerTest, AFailedAnalyticsCheckIsLoggedAndReported) {
    eng::Analytics::dependencyStatus = "UnavailableMissing";
    open(scene::Splash_HOME);
    step(3);
    eng::Analytics::dependencyStatus = "Available";
    EXPECT_TRUE(logged("Could not resolve all dependencies: UnavailableMissing"));
    EXPECT_EQ(logged(scene::Splash_HOME, "_InitFailed_FA"), 1);
}

}  // namespace
}  // namespace ads_test
