#include "Tutorial.h"
#include <algorithm>
#include "audio/SoundController.h"

void Tutorial::turn(int by) {
    SoundController::click();
    if (sprites.empty()) return;
    i = std::clamp(i + by, 0, int(sprites.size()) - 1);
    if (caption && size_t(i) < captions.size()) caption->text = captions[size_t(i)];
    if (!image) return;
    image->sprite = sprites[size_t(i)];
    image->setNativeSize();
}
