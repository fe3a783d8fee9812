// SPDX-License-Identifier: MIT
#include "AudioSource.h"
#include "../core/GameObject.h"
#include "AudioDevice.h"

namespace eng {

namespace {
// Gives each source one voice on the current device, under a listener volume shared by all. play()
// keeps the voice number, and stop(), isPlaying() and lateUpdate() act on it unless it is
// negative. One-shots keep no number, so stop() does not reach them.
float g_listenerVolume = 1;
}

float AudioListener::volume() { return g_listenerVolume; }

void AudioListener::setVolume(float v) {
    g_listenerVolume = v < 0 ? 0 : (v > 1 ? 1 : v);
    AudioDevice::current().setMasterVolume(g_listenerVolume);
}

void AudioSource::play() {
    if (!clip) return;
    auto& d = AudioDevice::current();
    // Stopped first because its number is about to be overwritten, and a looping clip would then
    // play on with nobody able to stop it.
    if (voice_ >= 0) d.stop(voice_);
    SoundLog::record({gameObject().name, clip->name, false});
    voice_ = d.play(*clip, mute ? 0 : volume, loop);
}

void AudioSource::playOneShot(const ClipPtr& c, float volumeScale) {
    if (!c) return;
    SoundLog::record({gameObject().name, c->name, true});
    AudioDevice::current().playOneShot(*c, mute ? 0 : volume * volumeScale);
}

void AudioSource::stop() {
    if (voice_ >= 0) AudioDevice::current().stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && AudioDevice::current().playing(voice_); }

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::lateUpdate() {
    if (voice_ >= 0) AudioDevice::current().setVolume(voice_, mute ? 0 : volume);
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace eng
