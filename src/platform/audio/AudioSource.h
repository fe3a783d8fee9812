// SPDX-License-Identifier: MIT
#pragma once
// A sound source on an object. play() restarts its clip; playOneShot() mixes a clip over
// whatever it is playing. Mute, loop and volume are its own; the listener volume scales all.
#include "../core/Component.h"
#include "AudioClip.h"

namespace eng {

class AudioSource : public Behaviour<AudioSource> {
    COMPONENT(AudioSource)
public:
    ClipPtr clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;
    FIELDS(volume, mute, loop, playOnAwake)

    void play();
    void playOneShot(const ClipPtr& c, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

    void start() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;  // keeps the device's volume and mute in step with the fields

    int voice() const { return voice_; }

private:
    int voice_ = -1;
};

// The one listener: its volume scales every source (0 silences the game).
struct AudioListener {
    static float volume();
    static void setVolume(float v);
};

}  // namespace eng
