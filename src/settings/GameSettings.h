// SPDX-License-Identifier: MIT
#pragma once
// The game's build settings and shared status flags: ad units and keys from the deployment
// file, the store and feedback texts, the waiting times. Each world has its own copy, made from
// the deployment file when first asked for, so a fresh world starts from the shipped values.
#include <string>

namespace settings {

struct Game {
    // Switches and texts.
    std::string ToastStatus = "OFF";     // "OFF" silences every toast
    std::string AnalyticsStatus = "ON";  // "OFF" stops every analytics event
    std::string MedAdsStatus = "ON";     // "OFF" switches the mediation banner off
    std::string AppStore;                // prefix of every event name
    std::string AppStoreLink = "https://play.google.com/store/apps/details?id=";  // store details-page prefix
    std::string AppStoreURL;  // AppStoreLink + the application identifier
    std::string ShareText =
        "Ludo Game INVITE! \n 1. Ludo Offline for 2-4 Player \n 2. Snakes & Ladders: 1-8 Player \n\n#Download: \n";
    float MinRateStar = 4.0f;
    std::string EmailTo;
    std::string EmailSubject = "Share Feedback for Ludo Game..";
    std::string EmailBody = "Your Feedback is Impotant! \n\n --- Write Your Feedback below! --- \n\n";

    // Ad units and keys (deployment settings).
    std::string mainApp, mainBan, mainRec, mainInt, mainNat;
    std::string privacy;
    std::string MedSdkKey, MedBan, MedInt;

    // Waiting times, in seconds.
    float splashTimer = 5.0f;
    float delayShowRateUs = 140.0f, delayShowSharePromo = 180.0f;
    float delayShowRateUs2 = 140.0f, delayShowSharePromo2 = 180.0f;

    Game();
};

// The world's settings.
Game& game();

}  // namespace settings
