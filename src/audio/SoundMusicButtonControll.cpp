#include "SoundMusicButtonControll.h"
#include "ButtonActionController.h"
#include "ads/AdInfo.h"
#include "MusicController.h"
#include "SoundManager.h"
#include "platform/services/Log.h"
#include "platform/storage/Prefs.h"

using eng::Prefs;

namespace {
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
    bool off = Prefs::GetInt("MUSIC", 0) == 1;
    if (Music) Music->sprite = switchPicture(off ? 1 : 0);
    setMusicMuted(off);
}

void SoundMusicButtonControll::BMusic() {
    bool turnOn = Prefs::GetInt("MUSIC", 0) == 1;
    if (Music) Music->sprite = switchPicture(turnOn ? 0 : 1);
    Prefs::SetInt("MUSIC", turnOn ? 0 : 1);
    eng::Log::info(turnOn ? "MUSIC ON" : "MUSIC OFF");
    setMusicMuted(!turnOn);
    AdInfo::CustomEvent(turnOn ? "_MusicOn" : "_MusicOff");
    SoundManager::play(SoundManager::buttonAudioSource);
}
