// SPDX-License-Identifier: MIT
#pragma once
// Small buttons around the photo share: take a photo, hide the icon, show the last photo. Each
// is pressable only in the states where its action makes sense, checked every frame.
#include "platform/input/Button.h"

namespace Orlix::SharingSystem {

template <class T>
class ScreenshotButton : public eng::Behaviour<T> {
public:
    eng::Button* button = nullptr;
    bool AddButtonListenerFromCode = false;

    void awake() override {
        button = this->gameObject().template get<eng::Button>();
        if (button && AddButtonListenerFromCode) button->addListener([this] { static_cast<T*>(this)->OnClicked(); });
    }
    void update() override {
        if (button) button->interactable = static_cast<T*>(this)->usable();
    }
};

class BtnTakeScreenshot : public ScreenshotButton<BtnTakeScreenshot> {
    COMPONENT(BtnTakeScreenshot)
public:
    FIELDS(button, AddButtonListenerFromCode)
    bool usable() const;
    void OnClicked();
    OPS(OnClicked)
};

class BtnHideScreenshotIcon : public ScreenshotButton<BtnHideScreenshotIcon> {
    COMPONENT(BtnHideScreenshotIcon)
public:
    FIELDS(button, AddButtonListenerFromCode)
    bool usable() const;
    void OnClicked();
    OPS(OnClicked)
};

class BtnShowScreenshot : public ScreenshotButton<BtnShowScreenshot> {
    COMPONENT(BtnShowScreenshot)
public:
    FIELDS(button, AddButtonListenerFromCode)
    bool usable() const;
    void OnClicked();
    OPS(OnClicked)
};

}  // namespace Orlix::SharingSystem
