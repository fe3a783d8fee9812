// SPDX-License-Identifier: MIT
#include "SoundController.h"
#include "RegisteredInstance.h"

// Plays numbered one-shot effects through the instance registered in Sound; a later copy on
// another object destroys itself in awake. releaseInstance compares addresses, so that copy's end
// does not clear Sound.
void SoundController::awake() {
    audio::keepFirstInstance(Sound, *this);
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) { f("Sound", Sound); });
}

void SoundController::onDestroy() { audio::releaseInstance(Sound, *this); }

void SoundController::playEffect(size_t index) {
    // An index past the loaded clips is silently skipped.
    if (audiosource && index < SoundClips.size()) audiosource->playOneShot(SoundClips[index]);
}

void SoundController::SoundON() {
    if (audiosource) audiosource->mute = false;
}

void SoundController::SoundOFF() {
    if (audiosource) audiosource->mute = true;
}

void SoundController::click() {
    if (Sound) Sound->Click();
}
