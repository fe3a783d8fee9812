// SPDX-License-Identifier: MIT
#include "SoundManagerSnake.h"
#include "platform/core/Engine.h"

// Plays clips by number on up to two sources, the set's own and the one on audioPlayer. Both go
// through playOn, which ignores a missing source or a number outside the list, so either can be
// skipped without affecting the other.
void SoundManagerSnake::playOn(eng::AudioSource* source, const std::vector<eng::ClipPtr>& clips, int index) {
    if (!source || index < 0 || size_t(index) >= clips.size()) return;
    source->clip = clips[size_t(index)];
    source->play();
}

void SoundManagerSnake::PlaySound(int num) { playOn(gameObject().get<eng::AudioSource>(), au, num); }

void SoundManagerSnake::PlaySounds(int num, int num2) {
    PlaySound(num);
    playOn(audioPlayer ? audioPlayer->get<eng::AudioSource>() : nullptr, au, num2);
}

SoundManagerSnake* SoundManagerSnake::current() { return eng::engine().findObjectOfType<SoundManagerSnake>(); }
