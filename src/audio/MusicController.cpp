// SPDX-License-Identifier: MIT
#include "MusicController.h"
#include "RegisteredInstance.h"

// Keeps one music player registered in Music and plays whole tunes on its single source. A later
// copy on another object removes itself in awake, and its onDestroy leaves the registered pointer
// alone.
void MusicController::awake() {
    audio::keepFirstInstance(Music, *this);
    eng::engine().registerStatics(kClassName, [](eng::Fields& f) { f("Music", Music); });
}

void MusicController::onDestroy() { audio::releaseInstance(Music, *this); }

void MusicController::playTune(size_t index) {
    // An index past the list leaves the source as it was.
    if (!audiosource || index >= MusicClips.size()) return;
    audiosource->clip = MusicClips[index];
    audiosource->play();
}

void MusicController::MusicON() {
    if (audiosource) audiosource->mute = false;
}

void MusicController::MusicOFF() {
    if (audiosource) audiosource->mute = true;
}
