// SPDX-License-Identifier: MIT
#pragma once
// The share promo's close button, and the screenshot window's close call.
#include "OxShare.h"
#include "engagement/Rate/RateManager.h"
#include "platform/core/Engine.h"

namespace Orlix::OxRate {

class ShareClose : public eng::Behaviour<ShareClose> {
    COMPONENT(ShareClose)
public:
    // The offers stop the game clock while the promo is up; closing it lets the game run again.
    void CloseShare() {
        eng::engine().clock.timeScale = 1;
        RateManager::HideShareUI();
    }
    void OnCloseShot() { SharingSystem::OxShare::ShotHide(); }
    OPS(CloseShare, OnCloseShot)
};

}  // namespace Orlix::OxRate
