// SPDX-License-Identifier: MIT
#pragma once
// The mediation network as its SDK presents itself: process-wide, with ads addressed by their
// unit id rather than by handle. One interstitial and one banner per unit; the interstitial
// notifications go to one set of handlers for the whole app.
#include <string>
#include "AdNetwork.h"

namespace eng {

class MediationSdk {
public:
    static void setSdkKey(const std::string& key);
    static void initialize(std::function<void()> done = {});

    // Replaces the handlers every interstitial notification goes to.
    static void setInterstitialCallbacks(AdCallbacks callbacks);
    static void loadInterstitial(const std::string& unit);
    static bool isInterstitialReady(const std::string& unit);
    static void showInterstitial(const std::string& unit);

    // A new banner for the unit replaces the one it had; it shows once loaded.
    static void createBanner(const std::string& unit, AdPosition position,
                             const std::map<std::string, std::string>& extras, AdCallbacks callbacks);
    static void showBanner(const std::string& unit);
    static void hideBanner(const std::string& unit);
    static void destroyBanner(const std::string& unit);
    // The banner of the unit, empty when there is none (inspection and tests).
    static Ad banner(const std::string& unit);

    static constexpr int kBannerHeight = 50;

    // Forgets every unit; with AdNetwork::resetAll.
    static void reset();
};

}  // namespace eng
