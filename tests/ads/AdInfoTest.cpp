// SPDX-License-Identifier: MIT
#include "ads/AdInfo.h"
#include "platform/core/Application.h"
#include "platform/services/Analytics.h"
#include "platform/services/ServicesTestSupport.h"
#include "platform/services/Toast.h"
#include "platform/services/ads/AdSettings.h"
#include "platform/storage/Prefs.h"
#include "settings/GameSettings.h"
#include "settings/SavedSettings.h"

using namespace services_test;
using eng::Analytics;
using eng::Engine;
using eng::Prefs;

namespace {

// Tests the static AdInfo calls by what they leave behind: logged events, stored preferences,
// recorded toast and url requests, and the shared game settings. The fixture registers AdInfo's
// statics and a second, empty scene, so a test can change scene in the middle. Tests mostly run a
// small table of calls and compare the effects after each row. Events are read through a helper
// that empties the log, so each comparison sees only what was logged since the last one.
constexpr const char* kNext = "AdInfoTestNext";

// Asks for the next scene, then logs an event in the same handler.
class LeaveThenLog : public eng::Behaviour<LeaveThenLog> {
    COMPONENT(LeaveThenLog)
public:
    void update() override {
        // One request is enough: without the latch a further update would ask for the scene again
        // and log a second event.
        if (done) return;
        done = true;
        Engine::get().loadScene(kNext);
        AdInfo::CustomEvent("_OpenLevel_AdInfoTestNext");
    }
    bool done = false;
};

class AdInfoTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AdInfo::registerStatics();  // what game::install does for the inspector
        Engine::get().registerScene(kNext, [] {});
    }
    static std::vector<std::string> eventNames() {
        std::vector<std::string> names;
        // take() hands over the pending events and clears them, so calling this twice in a row
        // gives an empty second list.
        for (const auto& e : Analytics::take()) names.push_back(e.name);
        return names;
    }
};

TEST_F(AdInfoTest, EventNameIsTheActiveSceneFollowedByTheSuffix) {
    const std::string scene = kScene;
    // The lambdas capture nothing, which is what lets them convert to plain function pointers.
    const struct {
        void (*log)();
        std::string name;
    } cases[] = {
        {[] { AdInfo::CustomEvent("_Pause"); }, scene + "_Pause"},
        {[] { AdInfo::SceneCounter(); }, scene},
        {[] { AdInfo::Rate("_RatePopup"); }, scene + "_RatePopup"},
        {[] { AdInfo::CustomEvent(""); }, scene},
    };
    for (const auto& c : cases) {
        c.log();
        EXPECT_EQ(eventNames(), std::vector<std::string>{c.name});
    }
}

TEST_F(AdInfoTest, AnEventLoggedAfterAskingForAnotherSceneCarriesTheOldName) {
    Engine::get().create("Leaver").add<LeaveThenLog>();
    // The scene change asked for inside update() takes effect only after the handler has returned,
    // yet within this one step. That is why the event logged there still has the old prefix, while
    // SceneCounter() below reports the new scene.
    step();
    EXPECT_EQ(Engine::get().activeScene(), kNext);
    AdInfo::SceneCounter();
    EXPECT_EQ(eventNames(), (std::vector<std::string>{std::string(kScene) + "_OpenLevel_AdInfoTestNext", kNext}));
}

TEST_F(AdInfoTest, GameCountersGrowByOneAndLogTheirCount) {
    const std::string scene = kScene;
    const struct {
        void (*raise)();
        const char* key;
    } cases[] = {
        {AdInfo::gameStartLudo, saved::GameStartLudo.name},
        {AdInfo::gameStartSnake, saved::GameStartSnake.name},
        {AdInfo::gameOverLudo, saved::GameOverLudo.name},
        {AdInfo::gameOverSnake, saved::GameOverSnake.name},
    };
    for (const auto& c : cases) {
        c.raise();
        // The second call shows that the number in the event is the count after the increment: the
        // names end in _1 and then _2, and the preference ends at 2.
        c.raise();
        EXPECT_EQ(Prefs::GetInt(c.key), 2) << c.key;
        EXPECT_EQ(eventNames(), (std::vector<std::string>{scene + "_" + c.key + "_1", scene + "_" + c.key + "_2"}));
    }
    // With analytics off the counters still grow, silently.
    settings::game().AnalyticsStatus = "OFF";
    // The loop left this counter at 2, so one more call makes 3.
    AdInfo::gameStartLudo();
    EXPECT_EQ(Prefs::GetInt(saved::GameStartLudo.name), 3);
    EXPECT_TRUE(eventNames().empty());
}

TEST_F(AdInfoTest, RateUsCountersGrowWithoutEvents) {
    const struct {
        void (*raise)();
        const char* key;
    } cases[] = {
        {AdInfo::RateUsClosed, saved::RateUsClosed.name},
        {AdInfo::RateUsOpenLink, saved::RateUsOpenLink.name},
        {AdInfo::RateUsFeedback, saved::RateUsFeedback.name},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Prefs::GetInt(c.key), 0) << c.key;
        c.raise();
        EXPECT_EQ(Prefs::GetInt(c.key), 1) << c.key;
    }
    EXPECT_TRUE(eventNames().empty());
}

TEST_F(AdInfoTest, OnlyTheFourFlagWordsWriteAFlag) {
    EXPECT_EQ(Prefs::GetString(saved::IntStatus.name), "");
    EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), "");
    // The rows build on each other, so their order matters: each expected pair is the state left
    // by all the words so far. After "PopON" the pair stays IntON and PopON through four words
    // that match no flag, among them "IntOn", which differs only in case, and the preference's own
    // key.
    const struct {
        const char* word;
        const char* intStatus;
        const char* popStatus;
    } cases[] = {
        {"IntON", "IntON", ""},
        {"PopON", "IntON", "PopON"},
        {"popoff", "IntON", "PopON"},
        {"", "IntON", "PopON"},
        {saved::PopStatus.name, "IntON", "PopON"},
        {"IntOn", "IntON", "PopON"},
        {"IntOFF", "IntOFF", "PopON"},
        {"PopOFF", "IntOFF", "PopOFF"},
    };
    for (const auto& c : cases) {
        AdInfo::SetStringTo(c.word);
        EXPECT_EQ(Prefs::GetString(saved::IntStatus.name), c.intStatus) << c.word;
        EXPECT_EQ(Prefs::GetString(saved::PopStatus.name), c.popStatus) << c.word;
    }
    // An unknown word must not become a key of its own either.
    EXPECT_FALSE(Prefs::HasKey("popoff"));
}

TEST_F(AdInfoTest, ConsentOneThenZeroLeavesZeroRunsTheClockAndToastsOnlyWhenAllowed) {
    for (const char* toasts : {"OFF", "ON"}) {
        // Runs once more for each round, besides the call gtest makes before the body, and comes
        // before the toast setting is changed.
        SetUp();
        settings::game().ToastStatus = toasts;
        // Stopped before each of the two consent calls, so that a scale of 1 afterwards can only
        // come from SetPrivacyTo.
        Engine::get().clock.timeScale = 0;
        AdInfo::SetPrivacyTo(1);
        // The default of -1 tells a stored 0 from a missing key, which matters for the second
        // call.
        EXPECT_EQ(Prefs::GetInt(saved::npa.name, -1), 1);
        EXPECT_EQ(Engine::get().clock.timeScale, 1);
        Engine::get().clock.timeScale = 0;
        AdInfo::SetPrivacyTo(0);
        EXPECT_EQ(Prefs::GetInt(saved::npa.name, -1), 0);
        EXPECT_EQ(Engine::get().clock.timeScale, 1);
        // A value other than 0 or 1 leaves the stored 0 alone and adds no toast to the list
        // expected below.
        AdInfo::SetPrivacyTo(2);
        EXPECT_EQ(Prefs::GetInt(saved::npa.name, -1), 0);
        // Stays empty for "OFF". For "ON" it holds two toasts in call order: 1 gives the
        // non-personalized text, 0 the personalized one.
        std::vector<nlohmann::json> expected;
        if (std::string(toasts) == "ON")
            expected = {{{"kind", "toast"}, {"text", "You will see Non-Personalized Ads!"}},
                        {{"kind", "toast"}, {"text", "You will see Personalized Ads!"}}};
        EXPECT_EQ(requests("toast"), expected) << toasts;
    }
}

TEST_F(AdInfoTest, RateOpensTheStorePageEvenWithAnalyticsOff) {
    settings::game().AnalyticsStatus = "OFF";
    AdInfo::Rate("_Rate");
    const std::string page = "https://play.google.com/store/apps/details?id=" + eng::Application::identifier;
    EXPECT_EQ(requests("url"), (std::vector<nlohmann::json>{{{"kind", "url"}, {"url", page}}}));
    EXPECT_TRUE(eventNames().empty());
    EXPECT_EQ(settings::game().AppStoreURL, page);
}

TEST_F(AdInfoTest, SettingsComeFromTheDeploymentFileAndTheInspectorKeepsTheKeyOut) {
    // Loads the file separately, so the settings are compared with its content and not with values
    // copied into the test.
    const eng::AdSettings file = eng::AdSettings::load(eng::AdSettings::defaultPath());
    EXPECT_EQ(settings::game().mainInt, file.mainInt);
    EXPECT_EQ(settings::game().MedSdkKey, file.MedSdkKey);
    EXPECT_EQ(settings::game().privacy, file.privacy);
    const auto statics = Engine::get().statics("AdInfo");
    EXPECT_EQ(statics["ToastStatus"], "OFF");
    EXPECT_EQ(statics["splashTimer"], 5.0);
    EXPECT_FALSE(statics.contains("MedSdkKey"));
    // Searches the whole dump for the key's value, in case it appears under another name. The
    // search needs a non-empty key, as an empty string is found in any text.
    EXPECT_EQ(statics.dump().find(settings::game().MedSdkKey), std::string::npos);
}

}  // namespace
