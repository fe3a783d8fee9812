// SPDX-License-Identifier: MIT
#include "SoundSets.h"
#include "ButtonActionController.h"
#include "GameClips.h"
#include "MusicController.h"
#include "SoundController.h"
#include "SoundManager.h"
#include "SoundManagerSnake.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"

namespace audio {

namespace {
// Builds the sound holders and wires in their sources and clips. The two singletons and the snake
// set pick clips by position, so the list order here must agree with the numbers their players
// use. Ludo's set uses named fields instead, which SoundManager::start copies to its sources.
eng::ClipPtr clipOf(const char* name) { return eng::Clips::get(name); }
}  // namespace

void addSingletons() {
    auto& e = eng::engine();

    auto& fx = e.create("SoundController");
    auto& fxSource = fx.add<eng::AudioSource>();
    auto& sound = fx.add<SoundController>();
    sound.audiosource = &fxSource;
    // Click plays entry 0, Win entry 4 and Boom entry 9, so a clip inserted in the middle would
    // shift the effects after it.
    for (const char* name : {clip::kClick, clip::kJewelCrash, clip::kLockCrash, clip::kIceCrash, clip::kWin,
                             clip::kLose, clip::kStarIn, clip::kFire, clip::kGun, clip::kBoom})
        sound.SoundClips.push_back(clipOf(name));

    auto& music = e.create("MusicController");
    auto& musicSource = music.add<eng::AudioSource>();
    musicSource.loop = true;
    musicSource.volume = 0.55f;  // under the effects
    auto& mc = music.add<MusicController>();
    mc.audiosource = &musicSource;
    mc.MusicClips = {clipOf(clip::kMenuMusic), clipOf(clip::kPlayMusic)};

    auto& buttons = e.create("ButtonActionController");
    auto& bac = buttons.add<ButtonActionController>();
    // The music switch asks for entry 0 when music is on and entry 1 when it is off.
    for (const char* name : {"ui/icon_music_on", "ui/icon_music_off", "ui/icon_sound_on", "ui/icon_sound_off"})
        bac.ButtonSprite.push_back(eng::Sprites::get(name));
}

SoundManager& addLudoSoundSet(eng::GameObject* parent) {
    auto& o = eng::engine().create("SoundManager", parent);
    auto& set = o.add<SoundManager>();
    // SoundON and SoundOFF act on this source; start adds six more for the clips.
    set.audiosource = &o.add<eng::AudioSource>();
    set.buttonCLICK = clipOf(clip::kClick);
    set.SOUND_01_Dice = clipOf(clip::kDice);
    set.SOUND_02_PlayerMove = clipOf(clip::kPlayerMove);
    set.SOUND_03_PlayerDismiss = clipOf(clip::kPlayerDismiss);
    set.SOUND_04_SafeHouse = clipOf(clip::kSafeHouse);
    set.SOUND_05_Win = clipOf(clip::kLudoWin);
    return set;
}

SoundManagerSnake& addSnakeSoundSet(eng::GameObject* parent) {
    auto& o = eng::engine().create("SoundManagerSnake", parent);
    // PlaySound looks up a source on the set's own object, so one must sit here as well as on the
    // child.
    o.add<eng::AudioSource>();
    auto& second = o.addChild("audioPlayer");
    second.add<eng::AudioSource>();
    auto& set = o.add<SoundManagerSnake>();
    set.audioPlayer = &second;
    // The order must match snake_clip: Dice is 5 and kSnake[5] is "snake/5_dice".
    for (const char* name : clip::kSnake) set.au.push_back(clipOf(name));
    return set;
}

}  // namespace audio
