// SPDX-License-Identifier: MIT
#include "UI.h"
#include <algorithm>
#include "../core/GameObject.h"

namespace eng {

// Finds an object's canvas and fits images and labels to their content. The climb starts at the
// object itself, so the nearest canvas wins.
Canvas* Canvas::of(const GameObject& o) {
    for (const GameObject* a = &o; a; a = a->parent())
        if (auto* c = a->get<Canvas>()) return c;
    return nullptr;
}

void UIImage::setNativeSize() {
    if (sprite) gameObject().size = {float(sprite->image.width), float(sprite->image.height)};
}

float fittingSize(const std::string& text, float width, float size) {
    float letters = 0;
    // UTF-8 continuation bytes (10xxxxxx) add nothing, so a two-byte letter counts once.
    for (char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    // Empty text measures 0 and returns here, before the division, unless the width is negative.
    if (letters * kLetterWidth * size <= width) return size;
    return width / (letters * kLetterWidth);
}

int fittingSize(const std::string& text, float width, int size) {
    return std::max(1, int(fittingSize(text, width, float(size))));
}

void setFittingText(UIText& t, const std::string& text, int& layoutSize) {
    // Each fit starts from the stored size, so a short text after a long one grows back.
    if (!layoutSize) layoutSize = t.fontSize;
    t.text = text;
    t.fontSize = fittingSize(text, t.gameObject().size.x, layoutSize);
}

}  // namespace eng
