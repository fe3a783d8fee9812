// SPDX-License-Identifier: MIT
#pragma once
// The rate-us panel's three buttons: the store link, the feedback mail and the close button.
#include "RateManager.h"
#include "platform/core/Engine.h"

namespace Orlix::OxRate {

class RateUsClick : public eng::Behaviour<RateUsClick> {
    COMPONENT(RateUsClick)
public:
    void OpenStoreLink() { RateManager::OpenRateURL(); }
    OPS(OpenStoreLink)
};

class RateUsFeedback : public eng::Behaviour<RateUsFeedback> {
    COMPONENT(RateUsFeedback)
public:
    void SendEmail() { RateManager::SendEmail(); }
    OPS(SendEmail)
};

// The offers stop the game clock while the panel is up; closing it lets the game run again.
class RateUsClose : public eng::Behaviour<RateUsClose> {
    COMPONENT(RateUsClose)
public:
    void OnClose() {
        eng::engine().clock.timeScale = 1;
        RateManager::HideRateUI();
    }
    OPS(OnClose)
};

}  // namespace Orlix::OxRate
