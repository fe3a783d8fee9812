// SPDX-License-Identifier: MIT
#include "ButtonActionController.h"
#include "RegisteredInstance.h"
#include "SoundController.h"
#include "SoundManager.h"
#include "platform/render/UI.h"
#include "settings/SavedSettings.h"

void ButtonActionController::awake() {
    audio::keepFirstInstance(Click, *this);
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) { f("Click", Click); });
}

void ButtonActionController::onDestroy() { audio::releaseInstance(Click, *this); }

// Only flips the saved flag: the home screen's music switch does the muting and the picture.
void ButtonActionController::BMusic() {
    SoundManager::play(SoundManager::buttonAudioSource);
    // Only 1 turns into 0; any other saved value becomes 1.
    saved::MUSIC.set(saved::MUSIC.get() == 1 ? 0 : 1);
}

void ButtonActionController::BSound(eng::UIImage* image) {
    // A saved 1 means sound is off. From 1 the flag goes to 0 and the picture to [2]; from any
    // other value it goes to 1 and [3].
    bool wasOff = saved::SOUND.get() == 1;
    saved::SOUND.set(wasOff ? 0 : 1);
    // The flag is already switched by now, with or without an image. A list too short for the
    // index leaves the image with a null sprite.
    if (image) image->sprite = buttonSprite(wasOff ? 2 : 3);
}

void ButtonActionController::Play() { SoundController::click(); }

void ButtonActionController::Home() {
    SoundController::click();
    // Puts time back to normal speed, so a paused or slowed clock isn't carried along.
    eng::engine().clock.timeScale = 1;
}

void ButtonActionController::HowToPlay() {
    SoundController::click();
    auto* canvas = eng::engine().find("Canvas");
    // Without a canvas or its "Tutorial" child, the click is all that happens.
    if (!canvas) return;
    if (auto* pager = canvas->child("Tutorial")) pager->setActive(true);
}
