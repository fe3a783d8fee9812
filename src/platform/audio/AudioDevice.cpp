// SPDX-License-Identifier: MIT
#include "AudioDevice.h"
#include "../core/Engine.h"
#include "../core/Recorder.h"
#include "RecordingDevice.h"

namespace eng {

namespace {
// Holds the one sound device in use, and a log of plays beside it. The slot starts with a
// RecordingDevice, so current() works before a backend installs its own. The log is owned through
// the Engine, so install() leaves it alone.
std::unique_ptr<AudioDevice>& slot() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<RecordingDevice>();
    return d;
}
struct SoundRecord : Recorder<SoundPlay> {};
SoundRecord& plays() { return Engine::get().own<SoundRecord>(); }
}  // namespace

AudioDevice& AudioDevice::current() { return *slot(); }
// Destroys the previous device, so references from current() must not outlive this call.
void AudioDevice::install(std::unique_ptr<AudioDevice> d) { slot() = std::move(d); }

void SoundLog::record(SoundPlay p) { plays().add(std::move(p), Engine::get().recordLimit); }

std::vector<SoundPlay> SoundLog::take() { return plays().take(); }

const std::deque<SoundPlay>& SoundLog::all() { return plays().entries(); }

void SoundLog::clear() { plays() = {}; }

}  // namespace eng
