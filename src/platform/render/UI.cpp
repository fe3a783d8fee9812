// SPDX-License-Identifier: MIT
#include "UI.h"
#include <algorithm>
#include "../core/GameObject.h"

namespace eng {

Canvas* Canvas::of(const GameObject& o) {
    for (const GameObject* a = &o; a; a = a->parent())
        if (auto* c = a->get<Canvas>()) return c;
    return nullptr;
}

void UIImage::setNativeSize() {
    if (sprite) gameObject().size = {float(sprite->image.width), float(sprite->image.height)};
}

int fittingSize(const std::string& text, float width, int size) {
    constexpr float kLetter = 0.62f;  // a DejaVu Sans Bold letter, on average, in font sizes
    float letters = 0;
    for (char c : text) letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (letters * kLetter * float(size) <= width) return size;
    return std::max(1, int(width / (letters * kLetter)));
}

}  // namespace eng
