// SPDX-License-Identifier: MIT
#pragma once
// The picture that is first the photo icon and then the share window. It remembers where it
// sat, how it was turned and how big it was, so the window can shrink back to the icon.
#include "platform/core/GameObject.h"
#include "platform/input/Button.h"
#include "platform/render/UI.h"

namespace Orlix::SharingSystem {

class ScreenshotElement : public eng::Behaviour<ScreenshotElement> {
    COMPONENT(ScreenshotElement)
public:
    eng::Button* button = nullptr;
    eng::UIImage* image = nullptr;
    eng::UIText* text = nullptr;
    eng::Vec3 defaultPosition;
    float defaultRotation = 0;
    eng::Vec2 defaultSizeDelta;
    FIELDS(button, image, text, defaultPosition, defaultRotation, defaultSizeDelta)

    void awake() override {
        defaultPosition = gameObject().localPosition;
        defaultRotation = gameObject().localRotation;
        defaultSizeDelta = gameObject().size;
    }
};

// What holds the photo: the object "__screenshot__" of the current screen.
class TextureContainer : public eng::Behaviour<TextureContainer> {
    COMPONENT(TextureContainer)
public:
    eng::SpritePtr texture;
    FIELDS(texture)
};

}  // namespace Orlix::SharingSystem
