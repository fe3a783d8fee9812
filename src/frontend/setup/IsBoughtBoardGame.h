#pragma once
// A board's buy button on the setup's board page; a bought board can be started at once.
#include "frontend/shop/BuyButton.h"
#include "MainManager.h"

class IsBoughtBoardGame : public frontend::BuyButton<IsBoughtBoardGame, MainManager> {
    COMPONENT(IsBoughtBoardGame)
public:
    static constexpr const char* kKeyPrefix = "isBoardUnlock";
    static constexpr bool kBoard = true;
    static void tooFewStars(MainManager& mm) { mm.ShowStarMenu(true); }
    // Showing the board again shows its start button.
    static void afterPurchase(MainManager& mm) { mm.SelectedboardSpIndex(mm.SelectedboardSpIndex()); }
};
