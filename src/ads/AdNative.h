// SPDX-License-Identifier: MIT
#pragma once
// The consent prompt asked on the first run, then the native ad panel. On the loader in front
// of the home screen it loads no native ad and runs the rate-or-share chooser instead; elsewhere
// the chooser runs when no native ad comes.
#include <string>
#include "Alive.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/UI.h"
#include "platform/services/ads/AdNetwork.h"

class AdNative : public eng::Behaviour<AdNative> {
    COMPONENT(AdNative)
public:
    eng::GameObject* UIPrivacy = nullptr;
    int BackClick = 1;
    std::string ID_NAT;
    eng::Ad nativeAd;
    bool nativeLoaded = false;
    eng::GameObject* UINative = nullptr;
    eng::RawImage* adChoices = nullptr;
    eng::RawImage* adBanner = nullptr;
    eng::UIText* adAdvertiser = nullptr;
    eng::UIText* adHeadline = nullptr;
    eng::UIText* adBody = nullptr;
    eng::UIText* adCallToAction = nullptr;
    FIELDS(UIPrivacy, BackClick, ID_NAT, nativeAd, nativeLoaded, UINative, adChoices, adBanner, adAdvertiser,
           adHeadline, adBody, adCallToAction)
    OPS(PopOff, ShowPrivacyUI, ShowNativeAd, UserAccept, UserCancel, PrivacyLink, PopOn, ShowRS)

    AdNative();
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    static void PopOff();
    void ShowPrivacyUI();
    void ShowNativeAd();
    void NativeAdLoaded(eng::Ad ad);
    void NativeAdFailed();
    void NativeAdClosed();
    void UserAccept();
    void UserCancel();
    void PrivacyLink();
    static void PopOn();
    void ShowRS();

    static constexpr float kChooserDelay = 0.5f;

private:
    void answer(int npa, const char* event);
    void fillPanel();
    ads::Alive alive_;
};
