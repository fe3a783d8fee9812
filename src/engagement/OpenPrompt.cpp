// SPDX-License-Identifier: MIT
#include "OpenPrompt.h"
#include "Rate/RateManager.h"
#include "ads/AdInfo.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"

// Opens the rate or share panel when the saved pop-up state is off, then stops the game clock. A
// state never saved counts as off.
void OpenPrompt::act() {
    using Orlix::OxRate::RateManager;
    if (!RateManager::self || eng::Prefs::GetString(saved::PopStatus.name, saved::PopOFF.text) != saved::PopOFF.text)
        return;
    if (kind == Kind::Rate) {
        // ShowRateUI does not write this state itself, whereas ShowShareUI does.
        AdInfo::SetStringTo(saved::PopON);
        RateManager::ShowRateUI();
    } else {
        RateManager::ShowShareUI();
    }
    eng::engine().clock.timeScale = 0;
}
