// SPDX-License-Identifier: MIT
#include "CameraShake.h"
#include <numbers>

void CameraShake::start() { transformAtOrigin = &gameObject(); }

void CameraShake::Shake() {
    if (!transformAtOrigin) transformAtOrigin = &gameObject();
    if (!shaking) {
        originPosition = transformAtOrigin->localPosition;
        originRotation = transformAtOrigin->localRotation;
    }
    shake_decay = shake_decay_start;
    shake_intensity = shake_intensity_start;
    shaking = true;
}

void CameraShake::update() {
    if (!shaking) return;
    // 0.03 less fifteen steps of 0.002 leaves a float crumb above zero; treat it as spent.
    if (shake_intensity <= 1e-6f) {
        shaking = false;
        transformAtOrigin->localPosition = originPosition;
        transformAtOrigin->localRotation = originRotation;
        return;
    }
    eng::Vec3 p;
    do {
        p = {random_.range(-1.f, 1.f), random_.range(-1.f, 1.f), random_.range(-1.f, 1.f)};
    } while (p.sqrMagnitude() > 1);
    transformAtOrigin->localPosition = originPosition + p * shake_intensity;
    // A quaternion component nudged by 0.2 r turns the view by about 2 × 0.2 r radians.
    float r = random_.range(-shake_intensity, shake_intensity);
    transformAtOrigin->localRotation = originRotation + 0.4f * r * 180 / std::numbers::pi_v<float>;
    shake_intensity -= shake_decay;
}
