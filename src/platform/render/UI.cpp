// SPDX-License-Identifier: MIT
#include "UI.h"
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

}  // namespace eng
