// SPDX-License-Identifier: MIT
#pragma once
// The boards tab's arrows: the next or previous board for sale, wrapping around.
#include "ShopButton.h"

class NextBoardMenu : public frontend::ShopButton<NextBoardMenu> {
    COMPONENT(NextBoardMenu)
public:
    static constexpr const char* kEvent = nullptr;
    static void press(ShopManager& sm, int num) { sm.BoardMenuIndex(sm.BoardMenuIndex() + num); }
};
