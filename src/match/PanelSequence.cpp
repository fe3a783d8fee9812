// SPDX-License-Identifier: MIT
#include "PanelSequence.h"
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "engagement/Share/OxShare.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "settings/SavedSettings.h"

namespace match {

namespace {
using Orlix::SharingSystem::OxShare;
// Steady: a panel and its ad come at the same pace whatever the speed of play.
constexpr float kPanelDelay = 0.5f;  // leaves time for the capture and its flash
// Counted from showPanel, not from openPanel's request.
constexpr float kAdDelay = 0.6f;
}  // namespace

// Between the request and the opening the panel is still inactive, so the pending step is checked
// too; without it a second press in that half second would not be noticed. A null owner or panel
// counts as not up.
bool panelUp(std::initializer_list<PanelStep> panels) {
    for (const PanelStep& p : panels)
        if ((p.owner && p.owner->isInvoking(p.shows)) || (p.panel && p.panel->activeSelf())) return true;
    return false;
}

void openPanel(eng::Component& owner, const char* event, eng::Op shows, Shot shot, void (*counted)()) {
    AdManager::OnScreen(&AdManager::HideBanner);
    AdInfo::SetStringTo(saved::PopON);
    if (shot == Shot::Take)
        OxShare::ShotClick();
    else
        OxShare::ShotHide();
    if (counted) counted();
    AdInfo::CustomEvent(event);
    owner.invokeSteady(shows, kPanelDelay);
}

void showPanel(eng::Component& owner, eng::GameObject* panel, eng::Op adStep) {
    if (panel) panel->setActive(true);
    OxShare::ShotOpen();
    owner.invokeSteady(adStep, kAdDelay);
}

void resumeFromPanel(eng::GameObject* panel, const char* event) {
    // Only timeScale is reset. The speed that playAtChosenSpeed sets is a separate field and
    // stays, so play goes on at the chosen pace.
    eng::engine().clock.timeScale = 1;
    if (panel) panel->setActive(false);
    OxShare::ShotHide();
    AdInfo::SetStringTo(saved::PopOFF);
    if (event) AdInfo::CustomEvent(event);
    AdManager::OnScreen(&AdManager::ResumeGame);
}

}  // namespace match
