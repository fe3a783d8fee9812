// SPDX-License-Identifier: MIT
#pragma once
// Ludo's sound set. When its screen starts it makes six sources of its own, one per clip, and
// publishes them in the shared fields, so the newest screen's set is the one that plays.
// Callers restart them: `SoundManager::play(SoundManager::diceAudioSource)`.
#include "platform/audio/AudioSource.h"

class SoundManager : public eng::Behaviour<SoundManager> {
    COMPONENT(SoundManager)
public:
    eng::AudioSource* audiosource = nullptr;
    eng::ClipPtr buttonCLICK, SOUND_01_Dice, SOUND_02_PlayerMove, SOUND_03_PlayerDismiss, SOUND_04_SafeHouse,
        SOUND_05_Win;
    FIELDS(audiosource, buttonCLICK, SOUND_01_Dice, SOUND_02_PlayerMove, SOUND_03_PlayerDismiss, SOUND_04_SafeHouse,
           SOUND_05_Win)
    OPS(SoundON, SoundOFF)

    static inline SoundManager* Sound = nullptr;  // kept for layouts; the code never sets it
    static inline eng::AudioSource* buttonAudioSource = nullptr;
    static inline eng::AudioSource* dismissalAudioSource = nullptr;
    static inline eng::AudioSource* diceAudioSource = nullptr;
    static inline eng::AudioSource* winAudioSource = nullptr;
    static inline eng::AudioSource* safeHouseAudioSource = nullptr;
    static inline eng::AudioSource* playerAudioSource = nullptr;

    // Restarts a shared source; nothing while its screen has none.
    static void play(eng::AudioSource* source) {
        if (source) source->play();
    }

    void awake() override;
    void start() override;
    void onDestroy() override;

    void SoundON();
    void SoundOFF();

private:
    eng::AudioSource* own_[6] = {};
};
