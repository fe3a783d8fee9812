// SPDX-License-Identifier: MIT
#pragma once
// Where sound goes: the mixer in the window, a recorder headless. Sources speak only to this.
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include "AudioClip.h"

namespace eng {

struct SoundPlay {
    std::string source;  // the source object's name
    std::string clip;
    bool oneShot;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a clip on a voice; returns the voice (or -1). A voice plays one clip at a time.
    virtual int play(const AudioClip& clip, float volume, bool loop) = 0;
    // A clip nobody will stop or ask about (its voice is not kept).
    virtual void playOneShot(const AudioClip& clip, float volume) { play(clip, volume, false); }
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool playing(int voice) const = 0;
    virtual void setMasterVolume(float v) = 0;
    virtual void pauseAll(bool paused) {}

    // The device every source uses; the recorder until a backend installs another.
    static AudioDevice& current();
    static void install(std::unique_ptr<AudioDevice> d);
};

// Every play, whatever the device, for automation and tests.
class SoundLog {
public:
    static void record(SoundPlay p);
    static std::vector<SoundPlay> take();       // since the last take; they are dropped
    static const std::deque<SoundPlay>& all();  // kept since the last take or clear
    static void clear();
};

}  // namespace eng
