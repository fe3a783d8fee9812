// SPDX-License-Identifier: MIT
#include "Links.h"
#include "PromoShare.h"
#include "ads/AdInfo.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "settings/GameSettings.h"

// Connects a screen's buttons to the shared rating and invitation calls, each with its own event
// name. awake also registers the subject and the store and share settings under this class's name.
void Links::awake() {
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) {
        f("subject", subject)("AppStoreLink", settings::game().AppStoreLink);
        f("AppStoreURL", settings::game().AppStoreLink + eng::Application::identifier)("ShareText",
                                                                                       settings::game().ShareText);
    });
}

void Links::Rate() { AdInfo::Rate("_Rate"); }
void Links::RateExit() { AdInfo::Rate("_RateExit"); }
void Links::RateUp() { AdInfo::Rate("_RateUp"); }

void Links::SharePromo() {
    engagement::shareInvite(subject, sharePromo);
    AdInfo::CustomEvent("_SharePromo");
}

void Links::SharePromoUp() {
    engagement::shareInvite(subject, sharePromo);
    AdInfo::CustomEvent("_SharePromoUp");
}

// Passes null where the other two invitations pass the promo picture, so this one hands over no
// sprite.
void Links::SharePromo11() {
    engagement::shareInvite(subject, nullptr);
    AdInfo::CustomEvent("_SharePromo11");
}
