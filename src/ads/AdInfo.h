// SPDX-License-Identifier: MIT
#pragma once
// The game's build settings, the shared status flags and the event log. Process-wide, no
// instances. The settings are fixed when AdInfo is first used and stay for the life of the process.
#include <string>

class AdInfo {
public:
    // Switches and texts.
    static std::string ToastStatus;      // "OFF" silences every toast
    static std::string AnalyticsStatus;  // "OFF" stops every analytics event
    static std::string MedAdsStatus;     // "OFF" switches the mediation banner off
    static std::string AppStore;         // prefix of every event name
    static std::string AppStoreLink;     // store details-page prefix
    static std::string AppStoreURL;      // AppStoreLink + the application identifier
    static std::string ShareText;
    static float MinRateStar;
    static std::string EmailTo;
    static std::string EmailSubject;
    static std::string EmailBody;

    // Ad units and keys (deployment settings).
    static std::string mainApp, mainBan, mainRec, mainInt, mainNat;
    static std::string privacy;
    static std::string MedSdkKey, MedBan, MedInt;

    // Waiting times, in seconds.
    static float splashTimer;
    static float delayShowRateUs, delayShowSharePromo;
    static float delayShowRateUs2, delayShowSharePromo2;

    // The event log: AppStore + the active scene's name + suffix.
    static void CustomEvent(const std::string& suffix);
    static void SceneCounter();
    // Opens the store page, then logs the event.
    static void Rate(const std::string& suffix);
    static void CustomToast(const std::string& message);
    // "IntON"/"IntOFF" into "IntStatus", "PopON"/"PopOFF" into "PopStatus"; other words do nothing.
    static void SetStringTo(const std::string& word);
    // 0: personalised ads, 1: non-personalised; other values do nothing.
    static void SetPrivacyTo(int choice);

    // Counters: raise by one; the game ones also log their event with the new count.
    static void gameStartLudo();
    static void gameStartSnake();
    static void gameOverLudo();
    static void gameOverSnake();
    static void RateUsClosed();
    static void RateUsOpenLink();
    static void RateUsFeedback();
};
