// SPDX-License-Identifier: MIT
#include "AdNative.h"
#include "AdInfo.h"
#include "AdManager.h"
#include "Offers.h"
#include "platform/core/Engine.h"
#include "platform/services/Url.h"
#include "platform/storage/Prefs.h"
#include "settings/GameSettings.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

// Asks for privacy consent while no answer is stored, then requests a native ad and fills its
// panel, or falls back to a rate-or-share prompt. start() leads to ShowPrivacyUI; a stored answer
// goes straight on to ShowNativeAd, while a missing one waits for a button, whose handler gets
// there through answer(). A loaded ad only raises a flag, and a later update() fills the panel. A
// failed load schedules ShowRS instead.
AdNative::AdNative() : ID_NAT(settings::game().mainNat) {}

void AdNative::awake() { PopOff(); }

void AdNative::PopOff() { AdInfo::SetStringTo(saved::PopOFF); }
void AdNative::PopOn() { AdInfo::SetStringTo(saved::PopON); }

void AdNative::start() { ShowPrivacyUI(); }

void AdNative::ShowPrivacyUI() {
    // -1 stands for no answer yet; the two buttons pass 0 for accept and 1 for cancel.
    if (saved::npa.get() == -1) {
        // Nothing moves on, the loader's countdown included, until the player answers.
        if (UIPrivacy) UIPrivacy->setActive(true);
        eng::engine().clock.timeScale = 0;
    } else {
        if (UIPrivacy) UIPrivacy->setActive(false);
        ShowNativeAd();
    }
    AdInfo::SceneCounter();
}

void AdNative::ShowNativeAd() {
    if (eng::engine().activeScene() == scene::Splash_HOME) {
        invoke("ShowRS", kChooserDelay);
        return;
    }
    const auto watch = alive_.watch();
    eng::AdCallbacks cb;
    // The handle is assigned once request() returns; the answer comes frames later.
    cb.loaded = [this, watch] {
        if (ads::Alive::here(watch)) NativeAdLoaded(nativeAd);
    };
    cb.failedToLoad = [this, watch](const std::string&) {
        if (ads::Alive::here(watch)) NativeAdFailed();
    };
    cb.closed = [this, watch] {
        if (ads::Alive::here(watch)) NativeAdClosed();
    };
    // A repeated call releases the earlier ad before its handle is overwritten by the new request.
    if (nativeAd) nativeAd.destroy();
    nativeAd =
        eng::AdNetwork::primary().request(eng::AdFormat::Native, ID_NAT, AdManager::CreateAdRequest(), std::move(cb));
}

void AdNative::NativeAdLoaded(eng::Ad ad) {
    nativeAd = ad;
    // Only marks the ad as ready: the panel's components are touched from update(), not from
    // inside the network's callback.
    nativeLoaded = true;
    AdInfo::CustomEvent("_AdNative_Loaded");
}

void AdNative::NativeAdFailed() {
    if (UINative) UINative->setActive(false);
    invoke("ShowRS", kChooserDelay);
}

void AdNative::NativeAdClosed() {
    if (UINative) UINative->setActive(false);
}

void AdNative::update() {
    if (nativeLoaded) {
        // Cleared before filling, so each load is tried once even when fillPanel returns early.
        nativeLoaded = false;
        fillPanel();
    }
    if (BackClick == 1 && eng::engine().input.backPressed()) {
        BackClick = 2;
        AdInfo::CustomEvent("_Back");
    }
}

void AdNative::fillPanel() {
    const eng::NativeAssets* a = nativeAd.native();
    // Without native assets the panel is left as it was and is not activated.
    if (!a) return;
    // An ad without a main image clears the texture, so the picture of an earlier ad does not stay
    // beside the new text.
    if (adBanner) adBanner->texture = a->image.empty() ? nullptr : eng::Sprites::get(a->image);
    if (adChoices) adChoices->texture = eng::Sprites::get(a->adChoices);
    if (adHeadline) adHeadline->text = a->headline;
    if (adBody) adBody->text = a->body;
    if (adAdvertiser) adAdvertiser->text = a->advertiser;
    if (adCallToAction) adCallToAction->text = a->callToAction;
    // The network counts impressions and clicks on these; the main image is not one of them.
    const std::pair<const char*, eng::Component*> parts[] = {{"adChoices", adChoices},
                                                             {"headline", adHeadline},
                                                             {"body", adBody},
                                                             {"advertiser", adAdvertiser},
                                                             {"callToAction", adCallToAction}};
    for (const auto& [part, view] : parts)
        if (view) nativeAd.registerView(part, view->gameObject());
    if (UINative) UINative->setActive(true);
}

// The choice is handed on before ShowNativeAd, so the ad request is built after the answer and not
// before it.
void AdNative::answer(int npa, const char* event) {
    AdInfo::SetPrivacyTo(npa);
    if (UIPrivacy) UIPrivacy->setActive(false);
    ShowNativeAd();
    AdInfo::CustomEvent(event);
}

void AdNative::UserAccept() { answer(0, "_Privacy_Accept_PA0"); }
void AdNative::UserCancel() { answer(1, "_Privacy_Cancel_NPA1"); }

void AdNative::PrivacyLink() {
    eng::Url::open(settings::game().privacy);
    AdInfo::CustomEvent("_Privacy_OpenLink");
}

void AdNative::ShowRS() {
    AdInfo::CustomEvent("_ShowRS");
    const std::string pop = saved::PopStatus.get();
    const int closed = saved::RateUsClosed.get();
    const int feedback = saved::RateUsFeedback.get();
    const int openLink = saved::RateUsOpenLink.get();
    if (saved::GameStartLudo.get() == 0 && saved::GameStartSnake.get() == 0) {
        AdInfo::CustomToast("Game not started!");
        return;
    }
    if (pop != saved::PopOFF.text) return;
    const char* suffix;
    // The closed count is tested first: 3 closed with 1 feedback enters here, while 2 closed with
    // no feedback and no opened link falls through to the rating prompt.
    if (closed >= 3) {
        ads::Offers::call(ads::Offers::showShare2);
        suffix = "_Share2";
    } else if (feedback > 0 || openLink > 0) {
        ads::Offers::call(ads::Offers::showShare2);
        suffix = "_Share1";
    } else {
        ads::Offers::call(ads::Offers::showRate);
        suffix = "_Rate";
    }
    PopOn();
    eng::engine().clock.timeScale = 0;
    AdInfo::CustomEvent(suffix);
}

void AdNative::onDestroy() {
    if (nativeAd) nativeAd.destroy();
    // Pending ad callbacks hold a raw pointer to this component; once the token is gone they
    // return without using it.
    alive_.end();
}
