// SPDX-License-Identifier: MIT
#pragma once
// The screen-space interface: a canvas scaled from one reference resolution, with images,
// texts and raw images drawn in hierarchy order over the world. Positions and sizes of objects
// below a canvas are in reference pixels, y up, from the canvas centre.
#include "../core/Component.h"
#include "Reference.h"
#include "Sprite.h"

namespace eng {

class Canvas : public Behaviour<Canvas> {
    COMPONENT(Canvas)
public:
    Vec2 referenceResolution{reference::kWidth, reference::kHeight};
    int sortingOrder = 0;  // canvases draw in this order, all over the world
    FIELDS(referenceResolution, sortingOrder)

    // The canvas an object is drawn on (null: a world object).
    static Canvas* of(const GameObject& o);
};

class UIImage : public Behaviour<UIImage> {
    COMPONENT(UIImage)
public:
    enum class Fill { None, Horizontal, Vertical, Radial };
    SpritePtr sprite;
    Color color;
    Fill fillMethod = Fill::None;
    float fillAmount = 1;       // 0 to 1, for the fill methods
    bool raycastTarget = true;  // takes the finger, so nothing behind it is pressed
    bool preserveAspect = false;
    FIELDS(sprite, color, fillAmount, raycastTarget)

    // Resizes the object's rect to the sprite's own pixel size.
    void setNativeSize();
};

class UIText : public Behaviour<UIText> {
    COMPONENT(UIText)
public:
    enum class Align { Left, Center, Right };
    std::string text;
    int fontSize = 32;  // reference pixels
    Color color;
    Align alignment = Align::Center;
    bool bold = false;
    bool shadow = true;
    FIELDS(text, fontSize, color, bold)
};

// The font size, at most `size`, at which `text` keeps inside a label `width` wide (reference
// pixels for interface text, world units for a world label): an outside text (a typed name) may
// be long. An estimate from a bold letter's average width.
inline constexpr float kLetterWidth = 0.62f;  // a DejaVu Sans Bold letter, in font sizes
int fittingSize(const std::string& text, float width, int size);
float fittingSize(const std::string& text, float width, float size);
// Sets a text that may be long (a typed name in it) on the label, its letters shrunk to keep
// inside; `layoutSize` holds the label's own size, taken at the first call.
void setFittingText(UIText& t, const std::string& text, int& layoutSize);

// A picture made at run time (the screenshot), drawn like an image.
class RawImage : public Behaviour<RawImage> {
    COMPONENT(RawImage)
public:
    SpritePtr texture;
    Color color;
    FIELDS(texture, color)
};

}  // namespace eng
