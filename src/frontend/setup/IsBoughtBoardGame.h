// SPDX-License-Identifier: MIT
#pragma once
// A board's buy button on the setup's board page; a bought board can be started at once.
#include "MainManager.h"
#include "frontend/shop/BuyButton.h"
#include "settings/SavedSettings.h"

class IsBoughtBoardGame : public frontend::BuyButton<IsBoughtBoardGame, MainManager> {
    COMPONENT(IsBoughtBoardGame)
public:
    static inline const eng::SavedIntFamily& kUnlock = saved::isBoardUnlock;
    static constexpr bool kBoard = true;
    static void tooFewStars(MainManager& mm) { mm.ShowStarMenu(true); }
    // The board page's price tag buys at once.
    static void ask(MainManager&, int, const std::function<void()>& buy) { buy(); }
    // Showing the board again shows its start button.
    static void afterPurchase(MainManager& mm) { mm.SelectedboardSpIndex(mm.SelectedboardSpIndex()); }
};
