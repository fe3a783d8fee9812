// SPDX-License-Identifier: MIT
#include "AdMenu.h"
#include "AdInfo.h"
#include "AdManager.h"
#include "platform/core/Engine.h"
#include "settings/GameSettings.h"

// Holds one rectangle ad for a menu screen, under the ad id read from the game settings at
// construction. start() goes through ShowRect, which requests an ad only when no handle is held
// and otherwise shows the held one again. Quitting and destruction both release it through
// DestroyRect.
AdMenu::AdMenu() : ID_REC(settings::game().mainRec) {}

AdMenu* AdMenu::current() { return eng::engine().findObjectOfType<AdMenu>(); }

void AdMenu::start() {
    ShowRect();
    AdInfo::SceneCounter();
}

void AdMenu::update() {
    if (BackClick != 1 || !eng::engine().input.backPressed()) return;
    // Leaving 1 makes later back presses return early, so one press is reported once.
    BackClick = 2;
    AdInfo::CustomEvent("_Back");
}

void AdMenu::ShowRect() {
    if (rectAd)
        rectAd.show();
    else
        LoadRect();
}

void AdMenu::LoadRect() {
    if (rectAd) rectAd.destroy();
    eng::AdPlacement placement;
    placement.position = eng::AdPosition(rectPos);
    placement.size = rectSize;
    // The callbacks capture the watch alone, so an answer that arrives after onDestroy is dropped.
    const auto watch = alive_.watch();
    eng::AdCallbacks cb;
    cb.loaded = [watch] {
        if (ads::Alive::here(watch)) AdInfo::CustomEvent("_AdRect_Loaded");
    };
    cb.opened = [watch] {
        if (ads::Alive::here(watch)) AdInfo::CustomEvent("_AdRect_Opened");
    };
    rectAd = eng::AdNetwork::primary().request(eng::AdFormat::Rect, ID_REC, AdManager::CreateAdRequest(), std::move(cb),
                                               placement);
}

void AdMenu::HideRect() {
    if (rectAd) rectAd.hide();
}

void AdMenu::DestroyRect() {
    if (rectAd) rectAd.destroy();
}

void AdMenu::onApplicationQuit() { DestroyRect(); }

void AdMenu::onDestroy() {
    DestroyRect();
    alive_.end();
}
