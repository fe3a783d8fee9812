// SPDX-License-Identifier: MIT
#include "AdInfo.h"
#include "frontend/SavedSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/services/Toast.h"
#include "platform/services/Url.h"
#include "platform/services/ads/AdSettings.h"
#include "platform/storage/Prefs.h"

namespace {

// Read once, when the first of the settings below is initialised.
const eng::AdSettings& deployment() {
    static const eng::AdSettings s = eng::AdSettings::load(eng::AdSettings::defaultPath());
    return s;
}

void logEvent(const std::string& suffix) {
    if (AdInfo::AnalyticsStatus == "OFF") return;
    eng::Analytics::logEvent(AdInfo::AppStore + eng::Engine::get().activeScene() + suffix);
}

// Raises a counter and writes it to storage at once.
int raise(const eng::SavedInt& counter) {
    counter.set(counter.get() + 1);
    eng::Prefs::Save();
    return counter.get();
}

// The event carries the counter's own key: "_GameStartLudo_3".
void raiseAndLog(const eng::SavedInt& counter) {
    logEvent("_" + std::string(counter.name) + "_" + std::to_string(raise(counter)));
}

void writeFlag(const eng::SavedText& flag, const std::string& word) {
    flag.set(word);
    eng::Prefs::Save();
}

}  // namespace

std::string AdInfo::ToastStatus = "OFF";
std::string AdInfo::AnalyticsStatus = "ON";
std::string AdInfo::MedAdsStatus = "ON";
std::string AdInfo::AppStore = "";
std::string AdInfo::AppStoreLink = "https://play.google.com/store/apps/details?id=";
std::string AdInfo::AppStoreURL = AdInfo::AppStoreLink + eng::Application::identifier;
std::string AdInfo::ShareText =
    "Ludo Game INVITE! \n 1. Ludo Offline for 2-4 Player \n 2. Snakes & Ladders: 1-8 Player \n\n#Download: \n";
float AdInfo::MinRateStar = 4.0f;
std::string AdInfo::EmailTo = deployment().EmailTo;
std::string AdInfo::EmailSubject = "Share Feedback for Ludo Game..";
std::string AdInfo::EmailBody = "Your Feedback is Impotant! \n\n --- Write Your Feedback below! --- \n\n";
std::string AdInfo::mainApp = deployment().mainApp;
std::string AdInfo::mainBan = deployment().mainBan;
std::string AdInfo::mainRec = deployment().mainRec;
std::string AdInfo::mainInt = deployment().mainInt;
std::string AdInfo::mainNat = deployment().mainNat;
std::string AdInfo::privacy = deployment().privacy;
std::string AdInfo::MedSdkKey = deployment().MedSdkKey;
std::string AdInfo::MedBan = deployment().MedBan;
std::string AdInfo::MedInt = deployment().MedInt;
float AdInfo::splashTimer = 5.0f;
float AdInfo::delayShowRateUs = 140.0f;
float AdInfo::delayShowSharePromo = 180.0f;
float AdInfo::delayShowRateUs2 = 140.0f;
float AdInfo::delayShowSharePromo2 = 180.0f;

namespace {

// The inspector's view of the settings; the SDK key is a secret and stays out of it.
const bool g_registered = [] {
    eng::Engine::get().registerStatics("AdInfo", [](eng::Fields& f) {
#define AD_INFO_FIELD(x) f(#x, AdInfo::x);
        ENG_FOR_EACH(AD_INFO_FIELD, ToastStatus, AnalyticsStatus, MedAdsStatus, AppStore, AppStoreLink, AppStoreURL,
                     ShareText, MinRateStar, EmailTo, EmailSubject, EmailBody, mainApp, mainBan, mainRec, mainInt,
                     mainNat, privacy, MedBan, MedInt, splashTimer, delayShowRateUs, delayShowSharePromo,
                     delayShowRateUs2, delayShowSharePromo2)
#undef AD_INFO_FIELD
    });
    return true;
}();

}  // namespace

void AdInfo::CustomEvent(const std::string& suffix) { logEvent(suffix); }

void AdInfo::SceneCounter() { logEvent(""); }

void AdInfo::Rate(const std::string& suffix) {
    eng::Url::open(AppStoreLink + eng::Application::identifier);
    logEvent(suffix);
}

void AdInfo::CustomToast(const std::string& message) {
    if (ToastStatus == "OFF") return;
    eng::Toast::show(message);
}

void AdInfo::SetStringTo(const std::string& word) {
    if (word == "IntON" || word == "IntOFF")
        writeFlag(saved::IntStatus, word);
    else if (word == "PopON" || word == "PopOFF")
        writeFlag(saved::PopStatus, word);
}

void AdInfo::SetPrivacyTo(int choice) {
    if (choice != 0 && choice != 1) return;
    saved::npa.set(choice);
    eng::Prefs::Save();
    eng::Engine::get().clock.timeScale = 1;
    CustomToast(choice == 1 ? "You will see Non-Personalized Ads!" : "You will see Personalized Ads!");
}

void AdInfo::gameStartLudo() { raiseAndLog(saved::GameStartLudo); }
void AdInfo::gameStartSnake() { raiseAndLog(saved::GameStartSnake); }
void AdInfo::gameOverLudo() { raiseAndLog(saved::GameOverLudo); }
void AdInfo::gameOverSnake() { raiseAndLog(saved::GameOverSnake); }
void AdInfo::RateUsClosed() { raise(saved::RateUsClosed); }
void AdInfo::RateUsOpenLink() { raise(saved::RateUsOpenLink); }
void AdInfo::RateUsFeedback() { raise(saved::RateUsFeedback); }
