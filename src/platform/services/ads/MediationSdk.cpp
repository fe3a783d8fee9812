// SPDX-License-Identifier: MIT
#include "MediationSdk.h"

namespace eng {

namespace {

// Turns calls that name an ad by its unit id into calls on the Ad handles the mediation network
// returns. One process-wide Units holds the latest handle per unit, interstitials and banners
// apart, plus the single set of interstitial handlers. Loading or creating stores a handle, and
// the later calls look it up by the same id. Interstitial answers pass through forwarding lambdas
// to the shared handlers, while each banner request carries its own callbacks.
struct Units {
    std::map<std::string, Ad> interstitials, banners;
    AdCallbacks interstitialCallbacks;
};

Units& units() {
    static Units u;
    return u;
}

AdNetwork& net() { return AdNetwork::mediation(); }

// Each answer goes to the handlers set at the moment it arrives, not when the ad was asked for.
AdCallbacks routedToCurrentHandlers() {
    AdCallbacks cb;
    cb.loaded = [] {
        // The handler is copied before it runs, so it may call setInterstitialCallbacks() without
        // destroying the function being executed. An empty handler drops the notification.
        if (auto f = units().interstitialCallbacks.loaded) f();
    };
    cb.failedToLoad = [](const std::string& e) {
        if (auto f = units().interstitialCallbacks.failedToLoad) f(e);
    };
    cb.opened = [] {
        if (auto f = units().interstitialCallbacks.opened) f();
    };
    cb.failedToShow = [](const std::string& e) {
        if (auto f = units().interstitialCallbacks.failedToShow) f(e);
    };
    cb.closed = [] {
        if (auto f = units().interstitialCallbacks.closed) f();
    };
    return cb;
}

}  // namespace

void MediationSdk::setSdkKey(const std::string& key) { net().setSdkKey(key); }

void MediationSdk::initialize(std::function<void()> done) { net().init(std::move(done)); }

void MediationSdk::setInterstitialCallbacks(AdCallbacks callbacks) {
    units().interstitialCallbacks = std::move(callbacks);
}

void MediationSdk::loadInterstitial(const std::string& unit) {
    // Indexing adds an empty Ad for a unit not seen before; it tests false in both checks below,
    // so a first load goes straight to the request.
    Ad& ad = units().interstitials[unit];
    // A shown or failed ad gives way to a new load; one still loading or ready stays.
    if (ad && (ad.state() == AdState::Loading || ad.state() == AdState::Loaded)) return;
    if (ad) ad.destroy();
    ad = net().request(AdFormat::Interstitial, unit, {}, routedToCurrentHandlers());
}

bool MediationSdk::isInterstitialReady(const std::string& unit) {
    auto it = units().interstitials.find(unit);
    return it != units().interstitials.end() && it->second.loaded();
}

void MediationSdk::showInterstitial(const std::string& unit) {
    auto it = units().interstitials.find(unit);
    if (it != units().interstitials.end()) it->second.show();
}

void MediationSdk::createBanner(const std::string& unit, AdPosition position,
                                const std::map<std::string, std::string>& extras, AdCallbacks callbacks) {
    Ad& ad = units().banners[unit];
    if (ad) ad.destroy();
    AdPlacement placement;
    placement.position = position;
    // The network's adaptive banner on a phone: the full width, 50 pixels tall.
    placement.size = {placement.size.width, kBannerHeight};
    ad = net().request(AdFormat::Banner, unit, extras, std::move(callbacks), placement);
}

void MediationSdk::showBanner(const std::string& unit) {
    // An unknown unit yields an empty Ad, which tests false, so the call does nothing.
    if (Ad ad = banner(unit)) ad.show();
}

void MediationSdk::hideBanner(const std::string& unit) {
    if (Ad ad = banner(unit)) ad.hide();
}

void MediationSdk::destroyBanner(const std::string& unit) {
    auto it = units().banners.find(unit);
    if (it == units().banners.end()) return;
    it->second.destroy();
    units().banners.erase(it);
}

Ad MediationSdk::banner(const std::string& unit) {
    auto it = units().banners.find(unit);
    return it == units().banners.end() ? Ad() : it->second;
}

// The handlers go along with the handles, so an interstitial answer arriving afterwards finds
// empty functions and is dropped until new handlers are set.
void MediationSdk::reset() { units() = Units{}; }

}  // namespace eng
