// SPDX-License-Identifier: MIT
#include "AdInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/services/Analytics.h"
#include "platform/services/Toast.h"
#include "platform/services/Url.h"
#include "platform/storage/Prefs.h"
#include "settings/GameSettings.h"
#include "settings/SavedSettings.h"

namespace {

// The parts are joined with no separator, so a suffix must bring its own leading underscore. The
// scene is read at the moment of the call.
void logEvent(const std::string& suffix) {
    if (settings::game().AnalyticsStatus == "OFF") return;
    eng::Analytics::logEvent(settings::game().AppStore + eng::Engine::get().activeScene() + suffix);
}

// Raises a counter and writes it to storage at once.
int raise(const eng::SavedInt& counter) {
    counter.set(counter.get() + 1);
    eng::Prefs::Save();
    return counter.get();
}

// The event carries the counter's own key: "_GameStartLudo_3".
void raiseAndLog(const eng::SavedInt& counter) {
    // The raise runs while the argument is being built, before logEvent looks at AnalyticsStatus,
    // so the count grows and is saved even when events are off.
    logEvent("_" + std::string(counter.name) + "_" + std::to_string(raise(counter)));
}

}  // namespace

// The inspector's view of the settings; the SDK key is a secret and stays out of it.
void AdInfo::registerStatics() {
    eng::Engine::get().registerStatics("AdInfo", [](eng::Fields& f) {
        const settings::Game& g = settings::game();
// Each listed name serves as both the label and the member of settings::Game, so a new setting
// shows up only once it is added here.
#define AD_INFO_FIELD(x) f(#x, g.x);
        ENG_FOR_EACH(AD_INFO_FIELD, ToastStatus, AnalyticsStatus, MedAdsStatus, AppStore, AppStoreLink, AppStoreURL,
                     ShareText, MinRateStar, EmailTo, EmailSubject, EmailBody, mainApp, mainBan, mainRec, mainInt,
                     mainNat, privacy, MedBan, MedInt, splashTimer, delayShowRateUs, delayShowSharePromo,
                     delayShowRateUs2, delayShowSharePromo2)
#undef AD_INFO_FIELD
    });
}

void AdInfo::CustomEvent(const std::string& suffix) { logEvent(suffix); }

void AdInfo::SceneCounter() { logEvent(""); }

void AdInfo::Rate(const std::string& suffix) {
    eng::Url::open(settings::game().AppStoreLink + eng::Application::identifier);
    logEvent(suffix);
}

void AdInfo::CustomToast(const std::string& message) {
    if (settings::game().ToastStatus == "OFF") return;
    eng::Toast::show(message);
}

// Saves even if the flag already holds the word; AdManager's IntOff and PopOff test held() first
// to skip that.
void AdInfo::SetStringTo(const saved::FlagWord& word) {
    word.flag.set(word.text);
    eng::Prefs::Save();
}

void AdInfo::SetStringTo(const std::string& word) {
    for (const saved::FlagWord* w : saved::flagWords)
        if (word == w->text) SetStringTo(*w);
}

void AdInfo::SetPrivacyTo(int choice) {
    // A rejected value leaves the stored answer and the clock as they were.
    if (choice != 0 && choice != 1) return;
    saved::npa.set(choice);
    eng::Prefs::Save();
    eng::Engine::get().clock.timeScale = 1;
    CustomToast(choice == 1 ? "You will see Non-Personalized Ads!" : "You will see Personalized Ads!");
}

// AdManager::CacheAppOpen reads both start counts and requests no app-open ad until each has
// reached 2.
void AdInfo::gameStartLudo() { raiseAndLog(saved::GameStartLudo); }
void AdInfo::gameStartSnake() { raiseAndLog(saved::GameStartSnake); }
void AdInfo::gameOverLudo() { raiseAndLog(saved::GameOverLudo); }
void AdInfo::gameOverSnake() { raiseAndLog(saved::GameOverSnake); }
// AdManager::ShowRate stops offering at the third close, while a single opened link or feedback is
// enough.
void AdInfo::RateUsClosed() { raise(saved::RateUsClosed); }
void AdInfo::RateUsOpenLink() { raise(saved::RateUsOpenLink); }
void AdInfo::RateUsFeedback() { raise(saved::RateUsFeedback); }
