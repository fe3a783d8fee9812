// SPDX-License-Identifier: MIT
#pragma once
// Draws a sprite at its object's world position, scale and rotation, in sorting order.
#include "../core/Component.h"
#include "Sprite.h"

namespace eng {

class SpriteRenderer : public Behaviour<SpriteRenderer> {
    COMPONENT(SpriteRenderer)
public:
    SpritePtr sprite;
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    FIELDS(sprite, color, sortingOrder, flipX)
};

// A text label placed in the world (drawn with the sprites, in sorting order).
class TextMesh : public Behaviour<TextMesh> {
    COMPONENT(TextMesh)
public:
    enum class Align { Left, Center, Right };
    std::string text;
    float characterSize = 0.3f;  // world units of one line's height
    Color color;
    Align alignment = Align::Center;
    bool bold = true;
    int sortingOrder = 10;
    FIELDS(text, characterSize, color, sortingOrder, bold)
};

}  // namespace eng
