// SPDX-License-Identifier: MIT
#pragma once
// The music singleton: menu and play music on one source that lives across every screen.
#include <vector>
#include "platform/audio/AudioSource.h"

class MusicController : public eng::Behaviour<MusicController> {
    COMPONENT(MusicController)
public:
    static inline MusicController* Music = nullptr;

    std::vector<eng::ClipPtr> MusicClips;  // [0] menu, [1] play
    eng::AudioSource* audiosource = nullptr;
    FIELDS(MusicClips, audiosource)
    OPS(BG_menu, BG_play, MusicON, MusicOFF)

    void awake() override;
    void onDestroy() override;

    // Each restarts its tune from the beginning, even when it is already playing.
    void BG_menu() { playTune(0); }
    void BG_play() { playTune(1); }
    void MusicON();
    void MusicOFF();

private:
    void playTune(size_t index);
};
