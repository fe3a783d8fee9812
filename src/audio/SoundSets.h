// SPDX-License-Identifier: MIT
#pragma once
// Builders the scene layouts call to place the sound holders with the game's clips: the three
// singletons (every screen may carry them; the first wins), Ludo's set and Snakes & Ladders' set.
namespace eng {
class GameObject;
}
class SoundManager;
class SoundManagerSnake;

namespace audio {

// "SoundController", "MusicController" and "ButtonActionController" as scene roots.
void addSingletons();
// A "SoundManager" object under `parent` (null: a scene root) with the six Ludo clips.
SoundManager& addLudoSoundSet(eng::GameObject* parent = nullptr);
// A "SoundManagerSnake" object with its second source "audioPlayer" and clips 0 to 10.
SoundManagerSnake& addSnakeSoundSet(eng::GameObject* parent = nullptr);

}  // namespace audio
