// SPDX-License-Identifier: MIT
#pragma once
// A character's buy button in the shop, named by the character's place in the full list.
#include <functional>
#include <utility>
#include "BuyButton.h"
#include "ShopManager.h"
#include "ads/AdInfo.h"
#include "settings/SavedSettings.h"

class IsBought : public frontend::BuyButton<IsBought, ShopManager> {
    COMPONENT(IsBought)
public:
    static inline const eng::SavedIntFamily& kUnlock = saved::isPlayerUnlock;
    static constexpr bool kBoard = false;
    static void tooFewStars(ShopManager& sm) { sm.ShowStarMenu(true, 0); }
    static void ask(ShopManager& sm, int cost, std::function<void()> buy) { sm.AskToBuy(cost, std::move(buy)); }
    static void afterPurchase(ShopManager&) { AdInfo::CustomEvent("_Buy_Char"); }
};
