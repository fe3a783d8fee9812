// SPDX-License-Identifier: MIT
#include "SoundMusicButtonControll.h"
#include "ButtonActionController.h"
#include "MusicController.h"
#include "SoundManager.h"
#include "ads/AdInfo.h"
#include "platform/core/Log.h"
#include "settings/SavedSettings.h"

namespace {
// Ties the saved music setting to the switch picture and the music source's mute flag. A saved 1
// means off; SetButtonState applies the stored value, and BMusic flips it and stores the new one.
// Picture 0 stands for music on and 1 for music off.
eng::SpritePtr switchPicture(size_t i) {
    return ButtonActionController::Click ? ButtonActionController::Click->buttonSprite(i) : nullptr;
}
void setMusicMuted(bool muted) {
    if (!MusicController::Music) return;
    if (muted)
        MusicController::Music->MusicOFF();
    else
        MusicController::Music->MusicON();
}
}  // namespace

void SoundMusicButtonControll::SetButtonState() {
    bool off = saved::MUSIC.get() == 1;
    if (Music) Music->sprite = switchPicture(off ? 1 : 0);
    setMusicMuted(off);
}

void SoundMusicButtonControll::BMusic() {
    // Reads the value before the switch: a saved 1 gives turnOn true, picture 0, a stored 0 and an
    // unmuted source.
    bool turnOn = saved::MUSIC.get() == 1;
    if (Music) Music->sprite = switchPicture(turnOn ? 0 : 1);
    saved::MUSIC.set(turnOn ? 0 : 1);
    eng::Log::info(turnOn ? "MUSIC ON" : "MUSIC OFF");
    setMusicMuted(!turnOn);
    AdInfo::CustomEvent(turnOn ? "_MusicOn" : "_MusicOff");
    SoundManager::play(SoundManager::buttonAudioSource);
}
