#include "RecordingDevice.h"
#include <limits>
#include "../core/Engine.h"

namespace eng {

int RecordingDevice::play(const AudioClip& clip, float volume, bool loop) {
    double now = Engine::get().clock.unscaledTime;
    int v = next_++;
    voices_[v] = {loop ? std::numeric_limits<double>::infinity() : now + clip.length(), volume};
    return v;
}

void RecordingDevice::stop(int voice) { voices_.erase(voice); }

void RecordingDevice::setVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool RecordingDevice::playing(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Engine::get().clock.unscaledTime < it->second.ends;
}

}  // namespace eng
