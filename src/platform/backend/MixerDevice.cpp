// SPDX-License-Identifier: MIT
#include "MixerDevice.h"
#include <cmath>
#include "../core/Log.h"

namespace eng {

namespace {
// Plays clips through SDL_mixer and hands out voice numbers instead of channel numbers. open()
// loads the library, starts SDL audio, opens the device and allocates channels, in that order; the
// destructor closes down in reverse. play() takes a chunk from chunkFor(), which keeps it for the
// device's life, and notes the new voice on the channel it got. Later calls for a voice go through
// channelOf(), so an old number cannot touch a channel that has been reused.
int mixVolume(float v) { return int(std::lround((v < 0 ? 0 : v > 1 ? 1 : v) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open() {
    std::string why;
    const MixerLibrary* mix = MixerLibrary::get(why);
    if (!mix) {
        Log::warning("No sound mixer, playing silently: " + why);
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    // Clips are 44.1 kHz mono; SDL converts to whatever the card wants.
    if (mix->OpenAudioDevice(AudioClip::kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        Log::warning(std::string("No sound device, playing silently: ") + SDL_GetError());
        // No MixerDevice exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mix->AllocateChannels(kVoices);
    return std::unique_ptr<MixerDevice>(new MixerDevice(*mix));
}

MixerDevice::~MixerDevice() {
    // Channels stop before their chunks are freed. The samples outlast both, since clips_ is
    // destroyed after this body.
    mix_.HaltChannel(-1);
    for (auto& c : clips_) mix_.FreeChunk(c->chunk);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::chunkFor(const AudioClip& clip) {
    int h = clip.deviceHandle;
    // The handle sits in the clip and is only a hint: the range check and the pointer comparison
    // decide whether the slot is this clip's.
    if (h >= 0 && size_t(h) < clips_.size() && clips_[size_t(h)]->clip == &clip) return clips_[size_t(h)]->chunk;
    auto c = std::make_unique<Converted>();
    c->clip = &clip;
    const std::vector<int16_t>* samples = &clip.samples();
    if (ClipPtr table = Clips::get(clip.name); table.get() == &clip)
        c->held = std::move(table);
    else
        samples = &(c->copy = clip.samples());
    // The chunk borrows the buffer, so freeing it leaves the samples to their owner.
    c->chunk = mix_.QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples->data())),
                                  Uint32(samples->size() * sizeof(int16_t)));
    // Nothing has been stored yet, so the next play of this clip tries again.
    if (!c->chunk) return nullptr;
    // Taken before the push, so it is the new entry's index: with 3 entries kept, the handle is 3.
    clip.deviceHandle = int(clips_.size());
    clips_.push_back(std::move(c));
    return clips_.back()->chunk;
}

int MixerDevice::play(const AudioClip& clip, float volume, bool loop) {
    if (clip.samples().empty()) return -1;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    // The first -1 asks for a free channel, the last sets no time limit. With all channels busy
    // the result is -1 and the sound is dropped.
    int ch = mix_.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (ch < 0 || ch >= kVoices) return -1;
    mix_.Volume(ch, mixVolume(volume));
    voiceOnChannel_[size_t(ch)] = nextVoice_;
    return nextVoice_++;
}

int MixerDevice::channelOf(int voice) const {
    // 0 marks a channel without a voice, so searching for it would match an idle one.
    if (voice <= 0) return -1;
    for (int ch = 0; ch < kVoices; ++ch)
        if (voiceOnChannel_[size_t(ch)] == voice) return ch;
    return -1;
}

void MixerDevice::stop(int voice) {
    if (int ch = channelOf(voice); ch >= 0) {
        mix_.HaltChannel(ch);
        voiceOnChannel_[size_t(ch)] = 0;
    }
}

void MixerDevice::setVolume(int voice, float volume) {
    if (int ch = channelOf(voice); ch >= 0) mix_.Volume(ch, mixVolume(volume));
}

bool MixerDevice::playing(int voice) const {
    int ch = channelOf(voice);
    // A sound that ends by itself leaves its voice on the channel, so the mixer has to be asked
    // too.
    return ch >= 0 && mix_.Playing(ch);
}

void MixerDevice::setMasterVolume(float v) { mix_.MasterVolume(mixVolume(v)); }

void MixerDevice::pauseAll(bool paused) {
    if (paused)
        mix_.Pause(-1);
    else
        mix_.Resume(-1);
}

}  // namespace eng
