// SPDX-License-Identifier: MIT
#pragma once
// Sound synthesis: mono float samples at 44,100 Hz (eng::AudioClip::kRate). Primitives that
// write or shape a buffer, and ready-made game sounds built from them. Everything is
// deterministic: noise comes from a fixed-seed generator per call.
#include <cmath>
#include <cstdint>
#include <vector>
#include "../audio/AudioClip.h"

namespace art::synth {

using Samples = std::vector<float>;
constexpr int kRate = eng::AudioClip::kRate;

inline int samplesFor(float seconds) { return int(seconds * kRate + 0.5f); }

// --- Oscillators: `seconds` of a tone at `freq` Hz, amplitude 1 (no envelope). ---
Samples sine(float freq, float seconds);
Samples triangle(float freq, float seconds);
// A band-limited saw (a few harmonics), mellow rather than buzzy.
Samples softSaw(float freq, float seconds, int harmonics = 8);
// A two-operator FM bell: carrier `freq`, modulator at `ratio`×freq, index decaying with time.
Samples fmBell(float freq, float seconds, float ratio = 3.5f, float index = 3.f);
// A tone whose pitch glides exponentially from f0 to f1 (sine).
Samples sweep(float f0, float f1, float seconds);

// --- Noise. ---
Samples whiteNoise(float seconds, uint32_t seed = 1);
Samples pinkNoise(float seconds, uint32_t seed = 1);

// --- Shaping (in place; each returns its argument for chaining). ---
struct Adsr {
    float attack = 0.005f, decay = 0.08f, sustain = 0.6f, release = 0.1f;  // seconds, level 0..1
};
// Applies the envelope over the whole buffer: release ends at the last sample, at silence.
Samples& envelope(Samples& s, Adsr e);
// A percussive envelope: a short attack then an exponential decay to silence at the end.
Samples& pluck(Samples& s, float attack = 0.003f);
Samples& lowPass(Samples& s, float cutoffHz);   // one-pole
Samples& highPass(Samples& s, float cutoffHz);  // one-pole
Samples& bandPass(Samples& s, float lowHz, float highHz);
Samples& gain(Samples& s, float g);
// A small Schroeder room: four combs and two all-passes; `wet` 0..1 mix, `room` 0..1 size.
// The tail lengthens the buffer by `tail` seconds (faded to silence).
Samples& reverb(Samples& s, float wet = 0.18f, float room = 0.5f, float tail = 0.25f);
// Scales the peak to `peak` and passes through a soft limiter, so nothing leaves [-1, 1].
Samples& normalise(Samples& s, float peak = 0.9f);
// Short fades at both ends so a clip never starts or stops with a click.
Samples& fadeEdges(Samples& s, float seconds = 0.004f);

// --- Mixing. ---
// Adds `src` × g into `dst` starting at `atSeconds`, growing dst as needed.
void mixInto(Samples& dst, const Samples& src, float atSeconds = 0, float g = 1);
// tanh-style soft clip.
float softLimit(float x);

// --- Game sounds (finished: enveloped, a touch of reverb, normalised). ---
Samples click();                                                       // a soft UI tick
Samples pop();                                                         // a bubbly pop: a token or panel appearing
Samples chime(const std::vector<float>& notesHz, float step = 0.09f);  // bell notes one after another
Samples whoosh();                                                      // filtered noise swell: a panel sliding
Samples diceRattle();                                                  // a few wooden knocks with noise
Samples thud();                                                        // a low soft hit: a token landing, a capture
Samples sparkle();                                                     // glittering high bell notes: stars
Samples fanfare();                                                     // a short bright major flourish: a win
Samples slideDown();                                                   // a falling glide: down a snake
Samples climbUp();                                                     // rising steps: up a ladder

// --- Music. ---
enum class Instrument { Bell, Pluck, Soft };  // FM bell, plucked triangle, soft saw pad
// A note of a tune: semitones from A4 (440 Hz) and length in beats; rests have `rest` set.
struct Note {
    float semitones = 0;
    float beats = 1;
    bool rest = false;
};
inline float noteHz(float semitonesFromA4) { return 440.f * std::pow(2.f, semitonesFromA4 / 12.f); }
// A loopable tune: exactly the length of its beats at `bpm`; tails of the last notes and of the
// reverb wrap round to the start, so playing it in a loop has no seam.
Samples tune(const std::vector<Note>& notes, float bpm, Instrument instrument);

}  // namespace art::synth
