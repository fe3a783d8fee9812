// SPDX-License-Identifier: MIT
#pragma once
// The music switch on the home screen: mutes the music source only, remembers it in "MUSIC".
#include "platform/render/UI.h"

class SoundMusicButtonControll : public eng::Behaviour<SoundMusicButtonControll> {
    COMPONENT(SoundMusicButtonControll)
public:
    eng::UIImage* Sound = nullptr;
    eng::UIImage* Music = nullptr;
    FIELDS(Sound, Music)
    OPS(SetButtonState, BMusic)

    void start() override { SetButtonState(); }
    void SetButtonState();
    void BMusic();
};
