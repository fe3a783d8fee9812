// SPDX-License-Identifier: MIT
#include "OpenPrompt.h"
#include "Rate/RateManager.h"
#include "ads/AdInfo.h"
#include "frontend/SavedSettings.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"

void OpenPrompt::act() {
    using Orlix::OxRate::RateManager;
    if (!RateManager::self || eng::Prefs::GetString(saved::PopStatus.name, "PopOFF") != "PopOFF") return;
    if (kind == Kind::Rate) {
        AdInfo::SetStringTo("PopON");
        RateManager::ShowRateUI();
    } else {
        RateManager::ShowShareUI();
    }
    eng::engine().clock.timeScale = 0;
}
