// SPDX-License-Identifier: MIT
#pragma once
// A seat's computer toggle: its picture shows who plays the seat, a person or the computer. Its
// object is named "ai" and the seat number.
#include <vector>
#include "PressSizes.h"
#include "platform/input/Button.h"
#include "platform/render/Sprite.h"

class AiController : public eng::SpriteButton<AiController> {
    COMPONENT(AiController)
public:
    static constexpr eng::Vec3 kPressed = frontend::kDip, kReleased = frontend::kFull;
    std::vector<eng::SpritePtr> sprites;  // [0] a person, [1] the computer

private:
    bool isEnable = false;

public:
    FIELDS(sprites, isEnable)

    bool IsEnable() const { return isEnable; }
    void IsEnable(bool value);
    void act();
};
