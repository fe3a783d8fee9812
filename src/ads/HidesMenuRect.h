// SPDX-License-Identifier: MIT
#pragma once
// A panel the menu's rectangle banner would cover. The banner is drawn above the game (as a
// phone draws its ad views above the app), so a panel opened under it loses its heading; while
// the panel is up the banner is hidden, and the same banner comes back when it closes.
#include "platform/core/Component.h"

class HidesMenuRect : public eng::Behaviour<HidesMenuRect> {
    COMPONENT(HidesMenuRect)
public:
    void onEnable() override;
    void onDisable() override;
};
