// SPDX-License-Identifier: MIT
#pragma once
// A shop tab: selects its page.
#include "ShopButton.h"

class TabsBtnController : public frontend::ShopButton<TabsBtnController> {
    COMPONENT(TabsBtnController)
public:
    static constexpr const char* kEvent = "_Tab_Switch";
    static void press(ShopManager& sm, int num) { sm.TabsIndex(num); }
};
