// SPDX-License-Identifier: MIT
#pragma once
// The match's own rate and share buttons: they open the rate-us prompt or the share promo the
// way the timed offers do (only over no other panel, with the game clock stopped meanwhile).
#include "platform/input/Button.h"

class OpenPrompt : public eng::SpriteButton<OpenPrompt> {
    COMPONENT(OpenPrompt)
public:
    enum class Kind { Rate, Share };
    Kind kind = Kind::Rate;
    FIELDS(kind)

    // The sizes of the match's pause button beside them.
    static constexpr eng::Vec3 kPressed = eng::uniformScale(0.28f), kReleased = eng::uniformScale(0.25f);
    void act();
};
