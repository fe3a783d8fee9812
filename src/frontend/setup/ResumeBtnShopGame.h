// SPDX-License-Identifier: MIT
#pragma once
// The setup's not-enough-stars panel: its button closes it.
#include "platform/core/Component.h"

class ResumeBtnShopGame : public eng::Behaviour<ResumeBtnShopGame> {
    COMPONENT(ResumeBtnShopGame)
public:
    void onPointerUp() override;
};
