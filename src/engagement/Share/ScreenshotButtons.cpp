// SPDX-License-Identifier: MIT
#include "ScreenshotButtons.h"
#include "OxShare.h"
#include "platform/core/Log.h"

namespace Orlix::SharingSystem {

namespace {

// Guards and carries out the photo buttons' presses: usable() compares the shared share state with
// the one the action needs, and OnClicked() passes the press to OxShare. The state is asked for on
// every call, so no button keeps a copy that could fall behind.
bool in(ButtonShareState s) { return OxShare::GetButtonShareState() == s; }

char kTakeKey;  // its address keys the one-shot listener

}  // namespace

bool BtnTakeScreenshot::usable() const { return in(ButtonShareState::isClosed); }

void BtnTakeScreenshot::OnClicked() {
    // Subscribed before ShotClick, so the listener is in place however soon the photo is
    // announced.
    OxShare::OnScreenshotTaken.subscribe(&kTakeKey, [](eng::SpritePtr) {
        OxShare::OnScreenshotTaken.unsubscribe(&kTakeKey);
        eng::Log::info("Screenshot taken");
    });
    OxShare::ShotClick();
}

bool BtnHideScreenshotIcon::usable() const { return in(ButtonShareState::isIcon); }

void BtnHideScreenshotIcon::OnClicked() { OxShare::ShotHide(); }

bool BtnShowScreenshot::usable() const { return OxShare::photo() && in(ButtonShareState::isClosed); }

void BtnShowScreenshot::OnClicked() {
    if (OxShare::ShotOpen())
        eng::Log::info("succefully opened screenshot because one screenshot is available");
    else
        eng::Log::warning("We can't open screenshot if no screenshot is available");
}

}  // namespace Orlix::SharingSystem
