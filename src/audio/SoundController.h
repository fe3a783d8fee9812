// SPDX-License-Identifier: MIT
#pragma once
// The effects singleton: named one-shot effects from one list of clips, on one source.
#include <vector>
#include "platform/audio/AudioSource.h"

class SoundController : public eng::Behaviour<SoundController> {
    COMPONENT(SoundController)
public:
    static inline SoundController* Sound = nullptr;

    std::vector<eng::ClipPtr> SoundClips;
    eng::AudioSource* audiosource = nullptr;
    FIELDS(SoundClips, audiosource)
    OPS(Click, JewelCrash, LockCrash, IceCrash, Win, Lose, StarIn, Fire, Gun, Boom, SoundON, SoundOFF)

    void awake() override;
    void onDestroy() override;

    void Click() { playEffect(0); }
    void JewelCrash() { playEffect(1); }
    void LockCrash() { playEffect(2); }
    void IceCrash() { playEffect(3); }
    void Win() { playEffect(4); }
    void Lose() { playEffect(5); }
    void StarIn() { playEffect(6); }
    void Fire() { playEffect(7); }
    void Gun() { playEffect(8); }
    void Boom() { playEffect(9); }
    void SoundON();
    void SoundOFF();

    // The registered instance's Click, skipped while none is registered.
    static void click();

private:
    void playEffect(size_t index);
};
