// SPDX-License-Identifier: MIT
#pragma once
// "Tap anywhere to roll": shown only while a person's seat waits for its roll, so it never
// asks for a tap during a computer turn, a roll under way or after the match.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class GameManagerSnake;

class RollHint : public eng::Behaviour<RollHint> {
    COMPONENT(RollHint)
public:
    void start() override;

private:
    // Checked at the end of every frame, once the match has had its say for that frame.
    eng::Routine follow();
    void refresh();

    GameManagerSnake* match_ = nullptr;
};
