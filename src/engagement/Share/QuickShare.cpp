// SPDX-License-Identifier: MIT
#include "QuickShare.h"
#include <functional>
#include "InviteMessage.h"
#include "OxShare.h"

namespace {

using Orlix::SharingSystem::OxShare;
using Orlix::SharingSystem::ShareType;

// The listeners act on whichever photo share is registered when a photo comes, never on the
// button that subscribed them (it may be long gone with its screen).
void photograph(const void* key, std::function<void(eng::SpritePtr)> then) {
    if (!OxShare::self) return;
    OxShare::self->useCustomShareText = true;
    OxShare::self->customShareText = engagement::inviteMessage();
    OxShare::ShotClick();
    OxShare::OnScreenshotTaken.subscribe(key, std::move(then));
}

char kSendKey, kShowKey;  // their addresses key the two listeners

}  // namespace

void SnapSend::OnClicked() {
    photograph(&kSendKey, [](eng::SpritePtr) {
        if (OxShare::self) OxShare::DOShareScreenshot(OxShare::self->customShareText, ShareType::Native);
    });
}

void SnapShow::OnClicked() {
    photograph(&kShowKey, [](eng::SpritePtr) { OxShare::ShotOpen(); });
}
