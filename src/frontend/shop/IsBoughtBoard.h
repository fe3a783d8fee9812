// SPDX-License-Identifier: MIT
#pragma once
// A board's buy button in the shop, named by the board number.
#include <functional>
#include <utility>
#include "BuyButton.h"
#include "ShopManager.h"
#include "ads/AdInfo.h"
#include "settings/SavedSettings.h"

class IsBoughtBoard : public frontend::BuyButton<IsBoughtBoard, ShopManager> {
    COMPONENT(IsBoughtBoard)
public:
    static inline const eng::SavedIntFamily& kUnlock = saved::isBoardUnlock;
    static constexpr bool kBoard = true;
    static void tooFewStars(ShopManager& sm) { sm.ShowStarMenu(true, 0); }
    static void ask(ShopManager& sm, int cost, std::function<void()> buy) { sm.AskToBuy(cost, std::move(buy)); }
    static void afterPurchase(ShopManager&) { AdInfo::CustomEvent("_Buy_Board"); }
};
