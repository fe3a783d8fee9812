// SPDX-License-Identifier: MIT
#pragma once
// The menu banner: a medium rectangle of the primary network at the top of a menu screen,
// released when the player leaves the menu.
#include <string>
#include "Alive.h"
#include "platform/core/Component.h"
#include "platform/services/ads/AdNetwork.h"

class AdMenu : public eng::Behaviour<AdMenu> {
    COMPONENT(AdMenu)
public:
    std::string ID_REC;
    eng::Ad rectAd;
    int rectPos = int(eng::AdPosition::Top);
    eng::AdSize rectSize = eng::AdSize::mediumRectangle();
    int BackClick = 1;
    FIELDS(ID_REC, rectAd, rectPos, rectSize, BackClick)
    OPS(ShowRect, LoadRect, HideRect, DestroyRect)

    AdMenu();
    // The menu banner of the current screen, or null.
    static AdMenu* current();
    // Runs an operation on the current screen's menu banner; skipped when the screen has none.
    static void OnScreen(void (AdMenu::*op)()) {
        if (AdMenu* m = current()) (m->*op)();
    }

    void start() override;
    void update() override;
    void onApplicationQuit() override;
    void onDestroy() override;

    void ShowRect();
    void LoadRect();
    void HideRect();
    void DestroyRect();

private:
    ads::Alive alive_;
};
