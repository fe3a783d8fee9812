// SPDX-License-Identifier: MIT
#pragma once
// Shakes the main camera for a snake slide: 15 frames of fading jitter, then back at rest.
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

class CameraShake : public eng::Behaviour<CameraShake> {
    COMPONENT(CameraShake)
public:
    // Starts a shake, or restarts a running one at full strength keeping its rest position.
    void Shake();

    void start() override;
    void update() override;

private:
    float shake_decay_start = 0.002f;
    float shake_intensity_start = 0.03f;
    float shake_decay = 0;
    float shake_intensity = 0;
    eng::Vec3 originPosition;
    float originRotation = 0;  // the transform turns about z only
    bool shaking = false;
    eng::GameObject* transformAtOrigin = nullptr;
    eng::Random random_ = eng::RandomSource::make("snakes.cameraShake");

public:
    FIELDS(shake_decay_start, shake_intensity_start, shake_decay, shake_intensity, originPosition, originRotation,
           shaking, transformAtOrigin)
    OPS(Shake)
};
