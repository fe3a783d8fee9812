// SPDX-License-Identifier: MIT
#pragma once
// Back key between two panels of one screen: shows one, hides the other. An on-screen back
// button calls `Back` for the same step.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class BoardBackAndroid : public eng::Behaviour<BoardBackAndroid> {
    COMPONENT(BoardBackAndroid)
public:
    eng::GameObject* toShow = nullptr;
    eng::GameObject* toDisable = nullptr;
    FIELDS(toShow, toDisable)
    OPS(Back)

    void lateUpdate() override;
    void Back();
};
