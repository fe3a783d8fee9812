// SPDX-License-Identifier: MIT
#pragma once
// The characters tab's arrows: the next or previous character for sale, wrapping around.
#include "ShopButton.h"

class NextCharactersMenu : public frontend::ShopButton<NextCharactersMenu> {
    COMPONENT(NextCharactersMenu)
public:
    static constexpr const char* kEvent = "_Character_Next";
    static void press(ShopManager& sm, int num) { sm.CharactersMenuIndex(sm.CharactersMenuIndex() + num); }
};
