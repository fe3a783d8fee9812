// SPDX-License-Identifier: MIT
#include "RecordingDevice.h"
#include "../core/Engine.h"

namespace eng {

int RecordingDevice::play(const AudioClip& clip, float volume, bool loop) {
    int v = next_++;
    voices_[v] = {&clip, Engine::get().clock.unscaledTime, loop, volume};
    return v;
}

// Nobody holds a one-shot's voice to ask about it: nothing to keep, a long session stays flat.
void RecordingDevice::playOneShot(const AudioClip&, float) {}

void RecordingDevice::stop(int voice) { voices_.erase(voice); }

void RecordingDevice::setVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool RecordingDevice::playing(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    return v.loop || Engine::get().clock.unscaledTime < v.started + v.clip->length();
}

}  // namespace eng
