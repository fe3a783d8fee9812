#include "AudioDevice.h"
#include "RecordingDevice.h"

namespace eng {

namespace {
std::unique_ptr<AudioDevice>& slot() {
    static std::unique_ptr<AudioDevice> d = std::make_unique<RecordingDevice>();
    return d;
}
std::vector<SoundPlay> g_plays;
size_t g_taken = 0;
}  // namespace

AudioDevice& AudioDevice::current() { return *slot(); }
void AudioDevice::install(std::unique_ptr<AudioDevice> d) { slot() = std::move(d); }

void SoundLog::record(SoundPlay p) { g_plays.push_back(std::move(p)); }

std::vector<SoundPlay> SoundLog::take() {
    std::vector<SoundPlay> out(g_plays.begin() + static_cast<long>(g_taken), g_plays.end());
    g_taken = g_plays.size();
    return out;
}

const std::vector<SoundPlay>& SoundLog::all() { return g_plays; }

void SoundLog::clear() {
    g_plays.clear();
    g_taken = 0;
}

}  // namespace eng
