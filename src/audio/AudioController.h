// SPDX-License-Identifier: MIT
#pragma once
// The global sound switch: a sprite button that silences everything through the listener volume
// and remembers it in "Mute".
#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"

class AudioController : public eng::Behaviour<AudioController> {
    COMPONENT(AudioController)
public:
    eng::SpritePtr on, off;
    eng::SpriteRenderer* sp = nullptr;
    FIELDS(on, off, sp)

    void awake() override;
    void onPointerDown() override;
    void onPointerUp() override;
};
