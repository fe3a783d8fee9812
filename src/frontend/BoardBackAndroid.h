#pragma once
// Back key between two panels of one screen: shows one, hides the other.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class BoardBackAndroid : public eng::Behaviour<BoardBackAndroid> {
    COMPONENT(BoardBackAndroid)
public:
    eng::GameObject* toShow = nullptr;
    eng::GameObject* toDisable = nullptr;
    FIELDS(toShow, toDisable)

    void lateUpdate() override;
};
