#pragma once
// The silent device: voices that "play" for the clip's length of game-independent time, so
// isPlaying answers as it would with a sound card. Used headless and in tests.
#include <map>
#include "AudioDevice.h"

namespace eng {

class RecordingDevice : public AudioDevice {
public:
    int play(const AudioClip& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool playing(int voice) const override;
    void setMasterVolume(float v) override { master_ = v; }
    float masterVolume() const { return master_; }

private:
    struct Voice {
        double ends;  // unscaled clock time at which it stops (loops: never)
        float volume;
    };
    std::map<int, Voice> voices_;
    int next_ = 1;
    float master_ = 1;
};

}  // namespace eng
