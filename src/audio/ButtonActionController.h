// SPDX-License-Identifier: MIT
#pragma once
// The button controller singleton: saved music and sound flags, the switch pictures, and the
// small shared button actions (click, home, how-to-play).
#include <vector>
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace eng {
class UIImage;
}

class ButtonActionController : public eng::Behaviour<ButtonActionController> {
    COMPONENT(ButtonActionController)
public:
    static inline ButtonActionController* Click = nullptr;

    // [0] music on, [1] music off, [2] sound on, [3] sound off
    std::vector<eng::SpritePtr> ButtonSprite;
    FIELDS(ButtonSprite)
    OPS(BMusic, Play, Home, HowToPlay)

    void awake() override;
    void onDestroy() override;

    void BMusic();
    void BSound(eng::UIImage* image);
    void Play();
    void Home();
    void HowToPlay();

    // ButtonSprite[i] or null when the list is shorter.
    eng::SpritePtr buttonSprite(size_t i) const { return i < ButtonSprite.size() ? ButtonSprite[i] : nullptr; }
};
