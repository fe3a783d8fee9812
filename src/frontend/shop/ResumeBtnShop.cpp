// SPDX-License-Identifier: MIT
#include "ResumeBtnShop.h"
#include "ShopManager.h"
#include "ads/AdInfo.h"

// Hides the not-enough-stars panel through the current shop, when there is one, and logs the tap.
void ResumeBtnShop::onPointerUp() {
    if (ShopManager* sm = ShopManager::current()) sm->ShowStarMenu(false, num);
    AdInfo::CustomEvent("_NoCoins_Hide");
}
