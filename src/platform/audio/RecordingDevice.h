// SPDX-License-Identifier: MIT
#pragma once
// The silent device: voices that "play" for the clip's length of game-independent time, so
// isPlaying answers as it would with a sound card. Used headless and in tests. A clip's length
// is read only when somebody asks whether it still plays, so a sound played headless is never
// synthesised for nothing (synthesis takes milliseconds, a whole frame's budget).
#include <map>
#include "AudioDevice.h"

namespace eng {

class RecordingDevice : public AudioDevice {
public:
    int play(const AudioClip& clip, float volume, bool loop) override;
    void playOneShot(const AudioClip& clip, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool playing(int voice) const override;
    void setMasterVolume(float v) override { master_ = v; }
    float masterVolume() const { return master_; }

private:
    struct Voice {
        const AudioClip* clip;  // the clip table keeps every clip for the whole run
        double started;         // unscaled clock time
        bool loop;
        float volume;
    };
    std::map<int, Voice> voices_;
    int next_ = 1;
    float master_ = 1;
};

}  // namespace eng
