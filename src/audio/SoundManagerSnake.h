// SPDX-License-Identifier: MIT
#pragma once
// Snakes & Ladders' sound set: clips by index on its own source and on a second one, so two
// clips can start together (a six, a ladder, a snake).
#include <vector>
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

// The set's clips by number, in the order it holds them (audio::clip::kSnake).
namespace snake_clip {
enum : int { Tap, Pop, SixCheer, SixChime, Swish, Dice, Hop, Star, Fanfare, Ladder, Slide, Count };
}  // namespace snake_clip

class SoundManagerSnake : public eng::Behaviour<SoundManagerSnake> {
    COMPONENT(SoundManagerSnake)
public:
    eng::GameObject* audioPlayer = nullptr;  // carries the second source
    std::vector<eng::ClipPtr> au;            // at least snake_clip::Count clips
    FIELDS(audioPlayer, au)

    void PlaySound(int num);
    void PlaySounds(int num, int num2);

    // The set on the current screen, or null.
    static SoundManagerSnake* current();

private:
    static void playOn(eng::AudioSource* source, const std::vector<eng::ClipPtr>& clips, int index);
};
