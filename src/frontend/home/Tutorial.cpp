// SPDX-License-Identifier: MIT
#include "Tutorial.h"
#include <algorithm>
#include "audio/SoundController.h"
#include "platform/art/Palette.h"
#include "platform/core/GameObject.h"

void Tutorial::turn(int by) {
    SoundController::click();
    if (sprites.empty()) return;
    i = std::clamp(i + by, 0, int(sprites.size()) - 1);
    if (caption && size_t(i) < captions.size()) caption->text = captions[size_t(i)];
    showDots();
    if (!image) return;
    image->sprite = sprites[size_t(i)];
    image->setNativeSize();
}

void Tutorial::showDots() {
    // The page on show: a larger dark dot; the others smaller and softer, still plain to see.
    for (size_t d = 0; d < dots.size(); ++d) {
        if (!dots[d]) continue;
        const bool here = int(d) == i;
        dots[d]->color = here ? art::Palette::ink : art::Palette::inkSoft;
        const float size = here ? 18.f : 11.f;
        dots[d]->gameObject().size = {size, size};
    }
}
