// SPDX-License-Identifier: MIT
#pragma once
// Rate buttons that open the store page at once, without the prompt.
#include "ads/AdInfo.h"
#include "platform/input/Button.h"

class OpenRate : public eng::SpriteButton<OpenRate> {
    COMPONENT(OpenRate)
public:
    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.95f), kReleased = eng::uniformScale(0.9f);
    void act() { AdInfo::Rate("_Rate"); }
};

// The same on a pop-up, counted apart.
class OpenRatePop : public eng::SpriteButton<OpenRatePop> {
    COMPONENT(OpenRatePop)
public:
    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.95f), kReleased = eng::uniformScale(0.9f);
    void act() { AdInfo::Rate("_RatePopup"); }
};
