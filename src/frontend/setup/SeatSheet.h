// SPDX-License-Identifier: MIT
#pragma once
// The seat page's card, fitted to the seats in play: rows of two with an odd last seat in the
// middle, the card just around them, and both centred in the space between the count and NEXT.
// It sits on the card; the card's hint is its child and keeps to the card's foot.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class SeatSheet : public eng::Behaviour<SeatSheet> {
    COMPONENT(SeatSheet)
public:
    void lateUpdate() override;

private:
    int laidOut_ = 0;  // seats the current arrangement is for
};
