// SPDX-License-Identifier: MIT
#pragma once
// A seat's background: a tap puts the next background behind the seat's character. Its object
// is named by the seat number, and each seat's cycle begins at its own default.
#include "platform/core/Component.h"

class SelectOtherPlayer : public eng::Behaviour<SelectOtherPlayer> {
    COMPONENT(SelectOtherPlayer)
private:
    int i = 0;  // position in the background list

public:
    FIELDS(i)

    void onEnable() override;
    void onPointerUp() override;
};
