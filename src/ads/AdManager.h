// SPDX-License-Identifier: MIT
#pragma once
// The ad controller of a screen that shows ads during play: banners, interstitials with the
// mediation network as fallback, the app-open ad, the start routine that spreads them over the
// first minutes, the rate and share offers and the back key. Each screen has its own, torn down
// with it; `Instance` is one shared controller kept for the run, used only to start the networks
// and analytics.
#include <map>
#include <memory>
#include <string>
#include "Alive.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/ads/AdNetwork.h"

class AdManager : public eng::Behaviour<AdManager> {
    COMPONENT(AdManager)
public:
    std::string MedAds;
    std::string ID_BAN;
    std::string ID_APPOPEN;
    std::string ID_INT;
    std::string ID_MED_SDK_KEY;  // a secret: kept out of the inspector and every log
    std::string ID_MED_BAN;
    std::string ID_MED_INT;
    eng::Ad banAd;
    int banPos = 0;
    eng::AdSize banSize;
    eng::Ad appOpenAdObj;
    bool isShowingAppOpen = false;
    double loadTime = 0;  // universal time, seconds since 1970, when appOpenAdObj finished loading
    eng::Ad intMain;
    int BackClick = 1;
    bool _isMainInitialized = false;
    bool _isAnalyticsInitialized = false;
    bool _isMedInitialized = false;
    FIELDS(MedAds, ID_BAN, ID_APPOPEN, ID_INT, ID_MED_BAN, ID_MED_INT, banAd, banPos, banSize, appOpenAdObj,
           isShowingAppOpen, loadTime, intMain, BackClick, _isMainInitialized, _isAnalyticsInitialized,
           _isMedInitialized)
    OPS(ShowInt, ResumeGame, resumeGameIn, ShowRate, ShowShare, ShowShare2, IntOn, IntOff, PopOn, PopOff, IntOffTimer,
        CacheInt, CacheInt_Med, CacheAppOpen, ShowAppOpen, DestroyAppOpen, Release, ShowBan, LoadBan, LoadBan_Med,
        ShowBan_Med, HideBan_Med, DestroyBan_Med, showBannerIn, HideBanner, HideBan, DestroyBan)

    AdManager();

    // The shared controller, made on first use and kept for the run.
    static AdManager& Instance();
    // The controller of the current screen, or null.
    static AdManager* current();
    // Runs an operation on the current screen's controller; skipped when the screen has none.
    static void OnScreen(void (AdManager::*op)()) {
        if (AdManager* a = current()) (a->*op)();
    }
    // The extras of every request to the primary network: the consent answer as "npa".
    static std::map<std::string, std::string> CreateAdRequest();

    // Network start-up, on the shared controller; each reaches its SDK once per run.
    void InitMain();
    void InitAnalytics();
    void InitMed();

    void start() override;
    void lateUpdate() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;
    void onDestroy() override;

    // Interstitials.
    void CacheInt();
    void CacheInt_Med();
    void ShowInt();
    void ResumeGame();
    void resumeGameIn();
    static void IntOn();
    static void IntOff();
    static void PopOn();
    static void PopOff();
    void IntOffTimer();

    // App-open ad.
    bool IsAppOpenAdAvailable() const;
    void CacheAppOpen();
    void ShowAppOpen();
    void DestroyAppOpen();
    void OnAppStateChanged(bool foreground);

    // Offers of the rate-us and share panels.
    void ShowRate();
    void ShowShare();
    void ShowShare2();

    // Banners.
    void ShowBan();
    void LoadBan();
    void LoadBan_Med();
    void ShowBan_Med();
    void HideBan_Med();
    void DestroyBan_Med();
    void showBannerIn();
    void HideBanner();
    void HideBan();
    void DestroyBan();

    // Teardown: safe to run more than once.
    void Release();

    static constexpr double kAppOpenLifetime = 4 * 3600;  // seconds of universal time

private:
    eng::Routine StartRoutine();
    void teardown(bool cancelTimers);
    void IntAdFailed();
    void AppOpenShown();
    void AppOpenClosed();
    void AppOpenFailed();

    eng::Ad appOpenLoading_;        // an app-open ad asked for, not yet answered
    bool foregroundWatch_ = false;  // subscribed to the app's foreground notifications
    ads::Alive alive_;
};
