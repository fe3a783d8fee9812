// SPDX-License-Identifier: MIT
#include "AdManager.h"
#include "AdInfo.h"
#include "Offers.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/UtcClock.h"
#include "platform/services/ads/MediationSdk.h"
#include "platform/storage/Prefs.h"
#include "settings/GameSettings.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

using eng::Ad;
using eng::AdFormat;
using eng::MediationSdk;

namespace {

// The controller a world holds when none is in the scene yet; it goes with the world.
struct HeldController {
    std::unique_ptr<AdManager> manager;
};

eng::AdNetwork& primary() { return eng::AdNetwork::primary(); }
const std::string& activeScene() { return eng::engine().activeScene(); }
bool inMatch() { return activeScene() == scene::GAME_Ludo || activeScene() == scene::GAME_Snake; }
void stopClock() { eng::engine().clock.timeScale = 0; }

// Runs `fn` on the controller only while it is still there.
template <class Fn>
auto guarded(ads::Alive::Watch w, Fn fn) {
    return [w, fn](auto&&...) {
        if (ads::Alive::here(w)) fn();
    };
}

}  // namespace

AdManager::AdManager()
    : MedAds(settings::game().MedAdsStatus),
      ID_BAN(settings::game().mainBan),
      ID_APPOPEN(settings::game().mainApp),
      ID_INT(settings::game().mainInt),
      ID_MED_SDK_KEY(settings::game().MedSdkKey),
      ID_MED_BAN(settings::game().MedBan),
      ID_MED_INT(settings::game().MedInt),
      banPos(int(eng::AdPosition::Bottom)),
      banSize(eng::AdSize::anchoredAdaptive(540)) {}

AdManager& AdManager::Instance() {
    auto& held = eng::engine().own<HeldController>().manager;
    if (!held) held = std::make_unique<AdManager>();
    return *held;
}

AdManager* AdManager::current() { return eng::engine().findObjectOfType<AdManager>(); }

std::map<std::string, std::string> AdManager::CreateAdRequest() {
    // Not asked yet counts as 0, the network's own default.
    const int npa = saved::npa.get();
    return {{saved::npa.name, std::to_string(npa == saved::npa.absent ? 0 : npa)}};
}

// ---- start-up of the networks (shared controller) ----

void AdManager::InitMain() {
    if (_isMainInitialized) return;
    _isMainInitialized = true;
    primary().init();
}

void AdManager::InitAnalytics() {
    if (_isAnalyticsInitialized) return;
    _isAnalyticsInitialized = true;
    eng::Analytics::init();
    // The answer comes back on the main thread, where the scene name of the event is valid.
    eng::Analytics::checkDependencies([](bool ok, const std::string& status) {
        if (ok) {
            eng::Analytics::setCollectionEnabled(true);
            return;
        }
        eng::Log::error("Could not resolve all dependencies: " + status);
        AdInfo::CustomEvent("_InitFailed_FA");
    });
}

void AdManager::InitMed() {
    if (_isMedInitialized) return;
    _isMedInitialized = true;
    MediationSdk::setSdkKey(ID_MED_SDK_KEY);
    MediationSdk::initialize();
}

// ---- the screen's controller ----

void AdManager::start() {
    startRoutine(StartRoutine());
    foregroundWatch_ = true;
    AdInfo::SceneCounter();
}

// The ads and the timed offers count steady time: a faster match brings no more of them.
eng::Routine AdManager::StartRoutine() {
    IntOff();
    const std::string startScene = activeScene();
    co_await eng::waitSteady(2);
    if (startScene == scene::SNAKE_Shop)
        ShowBan();
    else
        showBannerIn();
    co_await eng::waitSteady(3);
    CacheInt();
    if (startScene == scene::GAME_Ludo) PopOff();
    co_await eng::waitSteady(30);
    CacheAppOpen();
    // A match of computers only asks nobody: it plays on to its end.
    const bool offers = startScene == scene::GAME_Ludo && ads::Offers::personPlays();
    co_await eng::waitSteady(settings::game().delayShowRateUs);
    if (offers) ShowRate();
    co_await eng::waitSteady(settings::game().delayShowSharePromo);
    if (offers) ShowShare();
}

// After the per-frame steps, so that a back handler leaving the screen on the same press is
// seen: a promo offered on a screen that is going would vanish with it and leave the clock
// stopped on the next one.
void AdManager::lateUpdate() {
    if (BackClick != 1 || !eng::engine().input.backPressed()) return;
    BackClick = 2;
    if (eng::engine().pendingScene().empty()) ShowShare2();
    AdInfo::CustomEvent("_Back");
}

void AdManager::onApplicationPause(bool paused) {
    if (foregroundWatch_) OnAppStateChanged(!paused);
}

void AdManager::OnAppStateChanged(bool foreground) {
    if (foreground) ShowAppOpen();
}

// ---- interstitials ----

void AdManager::CacheInt() {
    if (intMain) {
        if (intMain.loaded()) return;
        // The ad on screen stays until the player closes it; a later moment caches the next one.
        if (intMain.state() == eng::AdState::Showing) return;
        intMain.destroy();
    }
    eng::AdCallbacks cb;
    cb.failedToLoad = guarded(alive_.watch(), [this] { IntAdFailed(); });
    cb.closed = [] { IntOff(); };
    intMain = primary().request(AdFormat::Interstitial, ID_INT, CreateAdRequest(), std::move(cb));
    AdInfo::CustomEvent("_AdInt_Cache");
}

void AdManager::IntAdFailed() { CacheInt_Med(); }

void AdManager::CacheInt_Med() {
    if (MediationSdk::isInterstitialReady(ID_MED_INT)) return;
    // The mediation SDK sends its interstitial notifications to one set of handlers; only the
    // close does anything, and it touches no screen object.
    eng::AdCallbacks cb;
    cb.closed = [] { IntOff(); };
    MediationSdk::setInterstitialCallbacks(std::move(cb));
    MediationSdk::loadInterstitial(ID_MED_INT);
    AdInfo::CustomEvent("_AdIntMAX_Cache");
}

void AdManager::ShowInt() {
    IntOn();
    HideBanner();
    if (intMain.loaded()) {
        intMain.show();
        AdInfo::CustomEvent("_AdShowInt_AdMob");
    } else if (MediationSdk::isInterstitialReady(ID_MED_INT)) {
        MediationSdk::showInterstitial(ID_MED_INT);
        AdInfo::CustomEvent("_AdShowInt_MAX");
    } else {
        AdInfo::CustomEvent("_AdShowInt_NoFill");
    }
}

void AdManager::ResumeGame() {
    HideBanner();
    if (inMatch()) invokeSteady("resumeGameIn", 0.2f);
}

void AdManager::resumeGameIn() {
    IntOff();
    invokeSteady("CacheInt", 10);
    invokeSteady("showBannerIn", 5);
    invokeSteady("CacheAppOpen", 20);
}

void AdManager::IntOn() { AdInfo::SetStringTo(saved::IntON); }

void AdManager::IntOff() {
    if (!saved::IntOFF.held()) AdInfo::SetStringTo(saved::IntOFF);
}

void AdManager::PopOn() { AdInfo::SetStringTo(saved::PopON); }

void AdManager::PopOff() {
    if (!saved::PopOFF.held()) AdInfo::SetStringTo(saved::PopOFF);
}

void AdManager::IntOffTimer() { invokeSteady("IntOff", 10); }

// ---- the app-open ad ----

bool AdManager::IsAppOpenAdAvailable() const {
    return appOpenAdObj.loaded() && eng::UtcClock::now() - loadTime < kAppOpenLifetime;
}

void AdManager::CacheAppOpen() {
    if (saved::GameStartLudo.get() < 2 || saved::GameStartSnake.get() < 2) return;
    if (IsAppOpenAdAvailable() || isShowingAppOpen || appOpenLoading_) return;
    // An expired ad gives way to the new one.
    if (appOpenAdObj) appOpenAdObj.destroy();
    const auto watch = alive_.watch();
    eng::AdCallbacks cb;
    cb.loaded = guarded(watch, [this] {
        appOpenAdObj = appOpenLoading_;
        appOpenLoading_ = Ad();
        loadTime = eng::UtcClock::now();
    });
    cb.failedToLoad = guarded(watch, [this] {
        eng::Log::info("Failed to load ad!");
        appOpenLoading_.destroy();
    });
    cb.opened = guarded(watch, [this] { AppOpenShown(); });
    cb.closed = guarded(watch, [this] { AppOpenClosed(); });
    cb.failedToShow = guarded(watch, [this] { AppOpenFailed(); });
    appOpenLoading_ = primary().request(AdFormat::AppOpen, ID_APPOPEN, CreateAdRequest(), std::move(cb));
}

void AdManager::ShowAppOpen() {
    if (!IsAppOpenAdAvailable() || isShowingAppOpen || !saved::IntOFF.held()) return;
    appOpenAdObj.show();
    AdInfo::CustomEvent("_AdShowAppOpen");
}

void AdManager::AppOpenShown() {
    isShowingAppOpen = true;
    HideBanner();
    stopClock();
}

void AdManager::AppOpenClosed() {
    isShowingAppOpen = false;
    eng::engine().clock.timeScale = 1;
    DestroyAppOpen();
    ResumeGame();
}

void AdManager::AppOpenFailed() {
    isShowingAppOpen = false;
    eng::engine().clock.timeScale = 1;
    DestroyAppOpen();
}

void AdManager::DestroyAppOpen() {
    isShowingAppOpen = false;
    // The ad may be the one whose notification is running now: it goes in the next frame.
    for (Ad* ad : {&appOpenAdObj, &appOpenLoading_}) {
        if (!*ad) continue;
        eng::engine().post([doomed = *ad]() mutable { doomed.destroy(); });
        *ad = Ad();
    }
}

// ---- offers ----

namespace {

// An offer waits for no panel to be open; otherwise it says why it was skipped.
bool noPanelOpen(const char* skipped) {
    if (saved::PopOFF.held()) return true;
    AdInfo::CustomEvent(skipped);
    return false;
}

// The panel stays up with the clock stopped until the player closes it.
void offer(void (*showPanel)()) {
    ads::Offers::call(showPanel);
    AdManager::PopOn();
    stopClock();
}

}  // namespace

void AdManager::ShowRate() {
    if (!noPanelOpen("_PopON_Skip_RateUs")) return;
    // A player who rated, wrote to us or closed the panel three times is not asked again.
    if (saved::RateUsFeedback.get() != 0 || saved::RateUsOpenLink.get() != 0 || saved::RateUsClosed.get() > 2) return;
    offer(ads::Offers::showRate);
}

void AdManager::ShowShare() {
    if (noPanelOpen("_PopON_Skip_SharePROMO")) offer(ads::Offers::showShare);
}

void AdManager::ShowShare2() {
    if (noPanelOpen("_PopON_Skip_SharePROMO2")) offer(ads::Offers::showShare2);
}

// ---- banners ----

void AdManager::ShowBan() {
    if (activeScene() != scene::GAME_Ludo && activeScene() != scene::GAME_Snake && activeScene() != scene::SNAKE_Shop)
        return;
    if (banAd)
        banAd.show();
    else
        LoadBan();
}

void AdManager::LoadBan() {
    if (banAd) banAd.destroy();
    eng::AdPlacement placement;
    placement.position = eng::AdPosition(banPos);
    placement.size = banSize;
    // The banner's notifications need no action.
    banAd = primary().request(AdFormat::Banner, ID_BAN, CreateAdRequest(), {}, placement);
}

void AdManager::LoadBan_Med() {
    if (MedAds == "OFF") return;
    MediationSdk::createBanner(ID_MED_BAN, eng::AdPosition::Top, {{"adaptive_banner", "true"}}, {});
    ShowBan_Med();
}

void AdManager::ShowBan_Med() { MediationSdk::showBanner(ID_MED_BAN); }
void AdManager::HideBan_Med() { MediationSdk::hideBanner(ID_MED_BAN); }
void AdManager::DestroyBan_Med() { MediationSdk::destroyBanner(ID_MED_BAN); }

void AdManager::showBannerIn() {
    ShowBan();
    LoadBan_Med();
}

void AdManager::HideBanner() {
    HideBan();
    HideBan_Med();
}

void AdManager::HideBan() {
    if (banAd) banAd.hide();
}

void AdManager::DestroyBan() {
    if (banAd) banAd.destroy();
}

// ---- teardown ----

void AdManager::Release() { teardown(true); }

void AdManager::onApplicationQuit() { teardown(false); }

void AdManager::onDestroy() {
    teardown(true);
    // A loading or loaded interstitial dies with its screen; one on screen stays until closed.
    if (intMain && intMain.state() != eng::AdState::Showing) intMain.destroy();
    alive_.end();
}

void AdManager::teardown(bool cancelTimers) {
    DestroyBan();
    DestroyBan_Med();
    DestroyAppOpen();
    stopAllRoutines();
    if (cancelTimers) cancelInvoke();
    foregroundWatch_ = false;
}
