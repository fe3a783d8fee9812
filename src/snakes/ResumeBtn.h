// SPDX-License-Identifier: MIT
#pragma once
// The pause panel's resume button: closes the panel, lowers the pop-up flag and brings the
// match's buttons back.
#include <vector>
#include "platform/core/GameObject.h"
#include "platform/input/TouchArea.h"

class ResumeBtn : public eng::Behaviour<ResumeBtn> {
    COMPONENT(ResumeBtn)
public:
    eng::GameObject* pauseMenu = nullptr;
    std::vector<eng::TouchArea*> cols;  // switched back on when resuming

    void onPointerDown() override;
    void onPointerUp() override;
    void HidePause();

    FIELDS(pauseMenu, cols)
    OPS(HidePause)
};
