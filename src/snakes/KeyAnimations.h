// SPDX-License-Identifier: MIT
#pragma once
// A decorative object that waits `delayTime`, then glides to `_dest` and stays there.
#include "platform/core/GameObject.h"

class KeyAnimations : public eng::Behaviour<KeyAnimations> {
    COMPONENT(KeyAnimations)
public:
    float delayTime = 0;
    float animSpeed = 4;
    eng::Vec3 _dest;

    void start() override;
    void update() override;

private:
    float _time = 0;

public:
    FIELDS(delayTime, animSpeed, _time, _dest)
};
