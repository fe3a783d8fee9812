// SPDX-License-Identifier: MIT
#include "SoundManager.h"
#include "platform/core/Engine.h"

namespace {
// Gives Ludo six shared audio sources that callers reach through static pointers. start adds the
// sources to this object and publishes them, and onDestroy withdraws those still published. This
// table and the clips array in start are matched by position, so both must change together: slot 2
// is diceAudioSource and clips[2] is SOUND_01_Dice.
eng::AudioSource** sharedSlots[6] = {
    &SoundManager::buttonAudioSource, &SoundManager::dismissalAudioSource, &SoundManager::diceAudioSource,
    &SoundManager::winAudioSource,    &SoundManager::safeHouseAudioSource, &SoundManager::playerAudioSource,
};
}  // namespace

void SoundManager::awake() {
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) {
        f("Sound", Sound)("buttonAudioSource", buttonAudioSource)("dismissalAudioSource", dismissalAudioSource);
        f("diceAudioSource", diceAudioSource)("winAudioSource", winAudioSource);
        f("safeHouseAudioSource", safeHouseAudioSource)("playerAudioSource", playerAudioSource);
    });
}

void SoundManager::start() {
    const eng::ClipPtr clips[6] = {buttonCLICK,  SOUND_03_PlayerDismiss, SOUND_01_Dice,
                                   SOUND_05_Win, SOUND_04_SafeHouse,     SOUND_02_PlayerMove};
    for (int i = 0; i < 6; ++i) {
        auto& s = gameObject().add<eng::AudioSource>();
        s.clip = clips[i];
        s.playOnAwake = false;
        s.loop = false;
        s.volume = 1;
        // Remembered so that onDestroy can tell this screen's sources from a newer screen's.
        own_[i] = &s;
        *sharedSlots[i] = &s;
    }
}

// A torn-down screen's sources must not be played from the next screen.
void SoundManager::onDestroy() {
    // A slot that a newer screen has already overwritten no longer equals own_[i] and is left
    // alone.
    for (int i = 0; i < 6; ++i)
        if (*sharedSlots[i] == own_[i]) *sharedSlots[i] = nullptr;
}

void SoundManager::SoundON() {
    if (audiosource) audiosource->mute = false;
}

void SoundManager::SoundOFF() {
    if (audiosource) audiosource->mute = true;
}
