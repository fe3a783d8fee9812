// SPDX-License-Identifier: MIT
#include "HidesMenuRect.h"
#include "AdMenu.h"
#include "platform/core/GameObject.h"

void HidesMenuRect::onEnable() { AdMenu::OnScreen(&AdMenu::HideRect); }

void HidesMenuRect::onDisable() {
    // Only the banner that was hidden comes back: none is loaded here, and none while the
    // screen is being torn down (its banner is being destroyed with it).
    AdMenu* menu = AdMenu::current();
    if (menu && menu->rectAd && !menu->gameObject().destroyed()) menu->rectAd.show();
}
