// SPDX-License-Identifier: MIT
#pragma once
// A button of the shop's not-enough-stars panel: closes it; with `num` 2 it also opens the
// third tab, where the shopper learns how stars are earned.
#include "platform/core/Component.h"

class ResumeBtnShop : public eng::Behaviour<ResumeBtnShop> {
    COMPONENT(ResumeBtnShop)
public:
    int num = 0;
    FIELDS(num)

    void onPointerUp() override;
};
