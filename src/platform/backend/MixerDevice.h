// SPDX-License-Identifier: MIT
#pragma once
// The sound card through SDL_mixer: one mixer channel a voice. The mixer runs in mono, the
// clips' own format, so it plays their samples where they are; SDL spreads them over the
// card's channels.
#include <memory>
#include <vector>
#include "../audio/AudioDevice.h"
#include "LateLibraries.h"

namespace eng {

class MixerDevice : public AudioDevice {
public:
    static constexpr int kVoices = 32;
    // Null (with one log line) when no audio device can be opened.
    static std::unique_ptr<MixerDevice> open();
    ~MixerDevice() override;

    int play(const AudioClip& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool playing(int voice) const override;
    void setMasterVolume(float v) override;
    void pauseAll(bool paused) override;

private:
    explicit MixerDevice(const MixerLibrary& mix) : mix_(mix) {}
    const MixerLibrary& mix_;
    struct Converted {
        const AudioClip* clip;
        ClipPtr held;               // keeps the samples the chunk reads alive
        std::vector<int16_t> copy;  // for a clip outside the clip table, which nobody keeps
        Mix_Chunk* chunk;
    };
    Mix_Chunk* chunkFor(const AudioClip& clip);
    int channelOf(int voice) const;  // -1 when that voice is over or its channel reused
    std::vector<std::unique_ptr<Converted>> clips_;
    std::vector<int> voiceOnChannel_ = std::vector<int>(kVoices, 0);
    int nextVoice_ = 1;
};

}  // namespace eng
