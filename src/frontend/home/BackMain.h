// SPDX-License-Identifier: MIT
#pragma once
// Back key on the home screen: toggles the exit dialog, and makes the touch areas behind it
// untouchable while it is up. However the dialog closes (back, "No", another close button),
// the areas it switched off come back.
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/TouchArea.h"

class BackMain : public eng::Behaviour<BackMain> {
    COMPONENT(BackMain)
public:
    eng::GameObject* exitMenu = nullptr;
    std::vector<eng::TouchArea*> cols;
    FIELDS(exitMenu, cols)

    void lateUpdate() override;

private:
    bool switchedOff_ = false;  // this handler switched `cols` off for the dialog now or last up
};
