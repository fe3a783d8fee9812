// SPDX-License-Identifier: MIT
#include "Synth.h"
#include <algorithm>
#include <cmath>

namespace art::synth {

namespace {

// Builds sound effects and looping tunes as buffers of float samples, by calculation alone.
// Oscillators and noise sources create a buffer, envelopes and filters reshape it in place, and
// mixInto layers buffers at offsets given in seconds. The game sounds end in finish, which adds
// the reverb, fades the edges and sets the peak, in that order. A tune skips finish and folds its
// overhang back onto its start instead, so that it can loop. Only the sine table outlives a call,
// and noise seeds are fixed or passed in, so the same call gives the same sound again.
constexpr float kTwoPi = 6.28318530718f;

// xorshift32: small, fast and the same on every machine.
struct Noise {
    uint32_t s;
    // An all-zero state would stay zero through the shifts and xors for ever, so a zero seed is
    // swapped for a fixed one.
    explicit Noise(uint32_t seed) : s(seed ? seed : 0x1234567u) {}
    float next() {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        // Scales the full 32-bit range to -1..1: a state of 0x80000000 gives 0.
        return float(s) / 2147483648.f - 1.f;
    }
};

// sin(2π·cycles) from a table with linear interpolation: the oscillators' one hot spot.
constexpr int kSinSize = 4096;
const float* sinTable() {
    static const std::vector<float> table = [] {
        // One entry more than a full cycle, so that tableSin can read t[i + 1] even from the last
        // step.
        std::vector<float> t(kSinSize + 1);
        for (int i = 0; i <= kSinSize; ++i) t[i] = float(std::sin(2 * 3.14159265358979 * i / kSinSize));
        return t;
    }();
    return table.data();
}

// Accepts any phase, negative too, whose whole part fits an int64_t. For example 2.25 cycles
// leaves 0.25, which is entry 1024 of 4096 and gives 1; -0.25 becomes 0.75, entry 3072, and gives
// -1.
inline float tableSin(const float* t, double cycles) {
    double fr = cycles - double(int64_t(cycles));  // truncation is much cheaper than floor
    if (fr < 0) fr += 1;
    double f = fr * kSinSize;
    // Adding 1 to a tiny negative fraction can round to exactly 1, which would index one step too
    // far; the clamp then reads the last entry with u = 1.
    int i = std::min(int(f), kSinSize - 1);
    float u = float(f - i);
    return t[i] + (t[i + 1] - t[i]) * u;
}

// Calls wave exactly once per sample, in order. The oscillators rely on this: they ignore the time
// argument and count samples themselves, keeping the phase in double so that long tones don't
// drift with float rounding.
template <class F>
Samples render(float seconds, F&& wave) {
    Samples s(size_t(std::max(0, samplesFor(seconds))));
    for (size_t i = 0; i < s.size(); ++i) s[i] = wave(float(i) / kRate);
    return s;
}

float onePoleCoefficient(float hz) { return 1.f - std::exp(-kTwoPi * hz / kRate); }

// A feedback comb with a one-pole damper in the loop, as in the classic Schroeder/Moorer room.
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float feedback, damp, store = 0;
    Comb(int len, float fb, float d) : buf(size_t(len), 0.f), feedback(fb), damp(d) {}
    // Returns what went in buf.size() calls ago. The old sample must be read before its slot is
    // overwritten, and it is smoothed into store first, so each trip round the loop loses more
    // treble.
    float tick(float x) {
        float y = buf[pos];
        store = y * (1 - damp) + store * damp;
        buf[pos] = x + store * feedback;
        if (++pos == buf.size()) pos = 0;
        return y;
    }
};

struct AllPass {
    std::vector<float> buf;
    size_t pos = 0;
    float g;
    AllPass(int len, float gain) : buf(size_t(len), 0.f), g(gain) {}
    // Feeds the delayed sample forward and back with the same gain and opposite signs, which
    // smears echoes in time while leaving the level of each frequency alone. Changing one sign or
    // gain alone would colour the sound.
    float tick(float x) {
        float b = buf[pos];
        buf[pos] = x + b * g;
        if (++pos == buf.size()) pos = 0;
        return b - x * g;
    }
};

// The order matters: reverb changes both length and level, so the fade has to act on the final
// ends and the peak has to be measured last. The clip is taken by value, so callers move theirs
// in.
Samples finish(Samples s, float wet, float room, float tail, float peak) {
    reverb(s, wet, room, tail);
    fadeEdges(s, 0.0015f);  // short enough to keep the attack's snap
    return normalise(s, peak);
}

// A tone with a percussive envelope: the heart of knocks, pips and plucked notes.
Samples plucked(Samples s, float attack = 0.003f) { return pluck(s, attack); }

}  // namespace

Samples sine(float f, float seconds) {
    const float* tab = sinTable();
    const double inc = double(f) / kRate;
    size_t i = 0;
    return render(seconds, [&](float) { return tableSin(tab, inc * double(i++)); });
}

Samples triangle(float f, float seconds) {
    const double inc = double(f) / kRate;
    size_t i = 0;
    return render(seconds, [&](float) {
        double ph = inc * double(i++);
        // Starts at its peak, not at zero: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1. Without
        // an attack ramp afterwards it would begin with a click.
        return 4.f * std::abs(float(ph - std::floor(ph)) - 0.5f) - 1.f;
    });
}

Samples softSaw(float f, float seconds, int harmonics) {
    const float* tab = sinTable();
    // Drops harmonics above 0.45 of the sample rate, which would otherwise fold back as false
    // tones. At least the fundamental is kept; f must be above zero.
    const int h = std::max(1, std::min(harmonics, int(kRate * 0.45f / f)));
    const double inc = double(f) / kRate;
    size_t i = 0;
    return render(seconds, [&](float) {
        double ph = inc * double(i++);
        float v = 0;
        for (int k = 1; k <= h; ++k) v += tableSin(tab, ph * k) / float(k);
        return v * 0.55f;
    });
}

// A sine whose phase is pushed about by a second sine at ratio times its frequency. The push fades
// as e^(-4t), so the tone starts bright and turns pure; loudness is not shaped here, so callers
// add pluck.
Samples fmBell(float f, float seconds, float ratio, float index) {
    const float* tab = sinTable();
    const double inc = double(f) / kRate;
    const float decay = std::exp(-4.f / kRate);
    const float depth = index / (2 * 3.14159265f);  // the modulation in cycles of the carrier
    float env = 1;
    size_t i = 0;
    return render(seconds, [&](float) {
        double ph = inc * double(i++);
        float mod = depth * env * tableSin(tab, ph * ratio);
        env *= decay;
        return tableSin(tab, ph + mod);
    });
}

Samples sweep(float f0, float f1, float seconds) {
    const float* tab = sinTable();
    Samples s(size_t(std::max(0, samplesFor(seconds))));
    double phase = 0;
    // The pitch glides by equal ratios, not equal steps in Hz: halfway from 280 to 980 it is about
    // 524, the geometric mean. Both frequencies must be above zero for the logarithm.
    const float k = std::log(f1 / f0);
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = tableSin(tab, phase);
        // The phase is summed sample by sample, because multiplying the current frequency by the
        // elapsed time would give the wrong pitch while it changes.
        phase += f0 * std::exp(k * float(i) / float(s.size())) / kRate;
        if (phase >= 1) phase -= 1;
    }
    return s;
}

Samples whiteNoise(float seconds, uint32_t seed) {
    Noise n(seed);
    return render(seconds, [&](float) { return n.next(); });
}

Samples pinkNoise(float seconds, uint32_t seed) {
    // Paul Kellet's economy filter: white noise through three leaky integrators.
    Noise n(seed);
    float b0 = 0, b1 = 0, b2 = 0;
    return render(seconds, [&](float) {
        float w = n.next();
        b0 = 0.99765f * b0 + w * 0.0990460f;
        b1 = 0.96300f * b1 + w * 0.2965164f;
        b2 = 0.57000f * b2 + w * 1.0526913f;
        return (b0 + b1 + b2 + w * 0.1848f) * 0.22f;
    });
}

Samples& envelope(Samples& s, Adsr e) {
    const float total = float(s.size()) / kRate;
    // Short clips squeeze the stages in proportion.
    const float need = e.attack + e.decay + e.release;
    // A 0.16 s fanfare note asks for 0.01 + 0.08 + 0.08 = 0.17 s, so each stage shrinks to about
    // 94%. A stage of zero length is skipped by the comparisons below and never divided by.
    const float k = need > total && need > 0 ? total / need : 1.f;
    const float a = e.attack * k, d = e.decay * k, r = e.release * k;
    const float relStart = total - r;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate, v;
        if (t < a)
            v = t / a;
        else if (t < a + d)
            v = 1 - (1 - e.sustain) * (t - a) / d;
        else
            v = e.sustain;
        // The release multiplies whatever level the earlier stages gave, so it joins on without a
        // jump.
        if (t >= relStart && r > 0) v *= std::max(0.f, 1 - (t - relStart) / r);
        s[i] *= v;
    }
    if (!s.empty()) s.front() = 0, s.back() = 0;
    return s;
}

// The decay follows the clip's own length, so a longer clip rings longer: halfway through, the
// level is e^-2.5 * 0.5, about 0.04. The attack is at least one sample, which avoids a division by
// zero and makes the first sample silent.
Samples& pluck(Samples& s, float attack) {
    const float n = float(s.size());
    const int na = std::max(1, samplesFor(attack));
    for (size_t i = 0; i < s.size(); ++i) {
        float u = float(i) / n;
        float v = std::exp(-5.f * u) * (1 - u);
        if (int(i) < na) v *= float(i) / na;
        s[i] *= v;
    }
    return s;
}

Samples& lowPass(Samples& s, float hz) {
    const float a = onePoleCoefficient(hz);
    float y = 0;
    // Assigns from right to left: y moves towards the input, then the new y replaces the sample.
    for (float& x : s) x = y += a * (x - y);
    return s;
}

Samples& highPass(Samples& s, float hz) {
    const float a = onePoleCoefficient(hz);
    float y = 0;
    for (float& x : s) {
        // y follows the low frequencies; taking it away leaves the high ones.
        y += a * (x - y);
        x -= y;
    }
    return s;
}

Samples& bandPass(Samples& s, float lowHz, float highHz) { return lowPass(highPass(s, lowHz), highHz); }

Samples& gain(Samples& s, float g) {
    for (float& x : s) x *= g;
    return s;
}

// Lengthens the clip by tail seconds so the echoes can die away, then runs four parallel combs
// into two all-passes in series.
Samples& reverb(Samples& s, float wet, float room, float tail) {
    const size_t dryLen = s.size(), tailLen = size_t(std::max(0, samplesFor(tail)));
    s.resize(dryLen + tailLen, 0.f);
    // Stays between 0.70 and 0.96; at 1 or more the comb loops would never die out.
    const float fb = 0.70f + 0.26f * std::clamp(room, 0.f, 1.f);
    const float scale = 0.6f + 0.6f * room;
    // The delay lengths differ so that the echoes don't pile up into one ringing pitch. A room of
    // 0.5 scales them by 0.9, making the first 1004 samples.
    Comb combs[4] = {{int(1116 * scale), fb, 0.3f},
                     {int(1188 * scale), fb, 0.3f},
                     {int(1277 * scale), fb, 0.3f},
                     {int(1356 * scale), fb, 0.3f}};
    AllPass aps[2] = {{556, 0.5f}, {441, 0.5f}};
    for (size_t i = 0; i < s.size(); ++i) {
        float x = s[i], r = 0;
        for (auto& c : combs) r += c.tick(x);
        r *= 0.25f;
        for (auto& a : aps) r = a.tick(r);
        s[i] = x * (1 - wet * 0.5f) + r * wet;
    }
    // Fade the tail so the clip ends at silence.
    for (size_t i = 0; i < tailLen; ++i) s[dryLen + i] *= 1.f - float(i + 1) / float(tailLen);
    return s;
}

// Leaves values up to 0.8 untouched and bends louder ones towards 1: 1.2 becomes about 0.99. The
// curve meets the straight part with the same slope, so there is no audible corner.
float softLimit(float x) {
    const float knee = 0.8f, a = std::abs(x);
    if (a <= knee) return x;
    return std::copysign(knee + (1 - knee) * std::tanh((a - knee) / (1 - knee)), x);
}

Samples& normalise(Samples& s, float peak) {
    float m = 0;
    for (float x : s) m = std::max(m, std::abs(x));
    // A silent or empty clip is left as it is, since scaling it would divide by zero or blow up
    // rounding noise.
    if (m > 1e-9f) gain(s, peak / m);
    for (float& x : s) x = softLimit(x);
    return s;
}

Samples& fadeEdges(Samples& s, float seconds) {
    // At most half the clip, so the two ramps never overlap; a clip of fewer than two samples is
    // left alone.
    const size_t n = std::min(s.size() / 2, size_t(std::max(1, samplesFor(seconds))));
    for (size_t i = 0; i < n; ++i) {
        float g = float(i) / float(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    return s;
}

void mixInto(Samples& dst, const Samples& src, float at, float g) {
    const size_t off = size_t(std::max(0, samplesFor(at)));
    // Only ever grows dst, filling any gap with silence, so layers may be added in any order. A
    // negative time counts as 0.
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += src[i] * g;
}

// --- Game sounds ---

Samples click() {
    Samples s = plucked(sine(1800, 0.035f), 0.001f);
    // Needs a name because the filters and pluck change their argument in place and take no
    // temporaries.
    Samples tick = whiteNoise(0.006f, 7);
    highPass(tick, 3000);
    mixInto(s, pluck(tick, 0.0005f), 0, 0.5f);
    mixInto(s, plucked(sine(900, 0.05f)), 0, 0.4f);
    return finish(std::move(s), 0.08f, 0.2f, 0.06f, 0.6f);
}

Samples pop() {
    Samples s = sweep(280, 980, 0.09f);
    pluck(s, 0.002f);
    // Both ends are halved, so this layer runs exactly an octave below the first all the way.
    Samples body = sweep(140, 490, 0.09f);
    mixInto(s, pluck(body, 0.002f), 0, 0.5f);
    return finish(std::move(s), 0.12f, 0.3f, 0.12f, 0.7f);
}

// Takes frequencies in Hz, step seconds apart. Each bell lasts 0.7 s, so with a shorter step the
// notes overlap and ring together. The quiet sine an octave up adds sparkle.
Samples chime(const std::vector<float>& notes, float step) {
    Samples s;
    for (size_t i = 0; i < notes.size(); ++i) {
        Samples n = fmBell(notes[i], 0.7f, 3.5f, 2.2f);
        mixInto(s, plucked(std::move(n), 0.002f), step * float(i), 0.6f);
        Samples o = sine(notes[i] * 2, 0.4f);
        mixInto(s, plucked(std::move(o)), step * float(i), 0.15f);
    }
    return finish(std::move(s), 0.25f, 0.6f, 0.35f, 0.75f);
}

Samples whoosh() {
    Samples s = pinkNoise(0.45f, 11);
    // A band that opens then closes: the air rushing past.
    float y1 = 0, y2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float u = float(i) / float(s.size());
        // The cutoff climbs from 300 Hz to 3800 Hz at mid-clip and falls back. lowPass takes one
        // fixed cutoff, so the filter is written out here, with two stages for a steeper slope.
        float cutoff = 300 + 3500 * std::sin(3.14159f * u);
        float a = onePoleCoefficient(cutoff);
        y1 += a * (s[i] - y1);
        y2 += a * (y1 - y2);
        s[i] = y2;
    }
    highPass(s, 150);
    envelope(s, {0.18f, 0.05f, 0.9f, 0.22f});
    return finish(std::move(s), 0.15f, 0.4f, 0.15f, 0.6f);
}

Samples diceRattle() {
    Samples s;
    // One generator serves both the pitch and the gap of each knock, so adding or moving a draw
    // changes the whole rattle.
    Noise jitter(23);
    float t = 0;
    for (int i = 0; i < 7; ++i) {
        float amp = 1.f - i * 0.11f;
        Samples knock = whiteNoise(0.025f, 100 + i);
        bandPass(knock, 900, 4000);
        mixInto(s, pluck(knock, 0.0005f), t, amp * 0.8f);
        Samples wood = triangle(520 + 90 * (i % 3) + 40 * jitter.next(), 0.05f);
        lowPass(wood, 2500);
        mixInto(s, plucked(std::move(wood), 0.001f), t, amp * 0.6f);
        // The gap to the next knock varies between 0.045 and 0.075 s, which keeps the rattle from
        // sounding like a steady beat.
        t += 0.045f + 0.03f * (0.5f + 0.5f * jitter.next());
    }
    return finish(std::move(s), 0.1f, 0.25f, 0.1f, 0.7f);
}

Samples thud() {
    Samples s = sweep(170, 55, 0.28f);
    pluck(s, 0.002f);
    Samples n = whiteNoise(0.06f, 31);
    lowPass(n, 900);
    mixInto(s, pluck(n, 0.001f), 0, 0.6f);
    return finish(std::move(s), 0.12f, 0.35f, 0.12f, 0.8f);
}

Samples sparkle() {
    static const float kNotes[] = {2637, 3136, 3951, 3520, 4186, 3136, 4699};
    Samples s;
    for (int i = 0; i < 7; ++i) {
        // The table is halved, so the notes sound an octave lower than written: 2637 plays at
        // 1318.5 Hz.
        Samples b = fmBell(kNotes[i] * 0.5f, 0.3f, 2.0f, 1.2f);
        mixInto(s, plucked(std::move(b), 0.001f), 0.045f * i, 0.5f - 0.04f * i);
    }
    Samples shimmer = whiteNoise(0.35f, 41);
    highPass(shimmer, 6000);
    envelope(shimmer, {0.05f, 0.1f, 0.4f, 0.2f});
    mixInto(s, shimmer, 0, 0.08f);
    return finish(std::move(s), 0.3f, 0.6f, 0.35f, 0.7f);
}

Samples fanfare() {
    // C5 E5 G5 then a held C major chord with C6 on top.
    static const float kSteps[] = {3, 7, 10};
    Samples s;
    // The lambda returns a copy of v, because plain auto drops the reference that envelope
    // returns. Returning that reference itself would leave it pointing at a dead local.
    auto voice = [](float hz, float sec) {
        Samples v = softSaw(hz, sec, 6);
        Samples t = triangle(hz * 2, sec);
        mixInto(v, t, 0, 0.25f);
        lowPass(v, 3800);
        return envelope(v, {0.01f, 0.08f, 0.7f, std::min(0.25f, sec * 0.5f)});
    };
    for (int i = 0; i < 3; ++i) mixInto(s, voice(noteHz(kSteps[i]), 0.16f), 0.12f * i, 0.5f);
    // Starts at 0.36 s, just where a fourth quick note would fall at 0.12 s apiece. Four voices
    // sound at once, hence the lower gain.
    for (float st : {3.f, 7.f, 10.f, 15.f}) mixInto(s, voice(noteHz(st), 0.75f), 0.36f, 0.3f);
    Samples glint = sparkle();
    mixInto(s, glint, 0.38f, 0.25f);
    return finish(std::move(s), 0.25f, 0.55f, 0.4f, 0.85f);
}

Samples slideDown() {
    Samples s = sweep(880, 140, 0.75f);
    // A gentle wobble: the snake's wiggle.
    for (size_t i = 0; i < s.size(); ++i) s[i] *= 0.75f + 0.25f * std::sin(kTwoPi * 9.f * float(i) / kRate);
    // Mixed in after the wobble, so this octave-higher layer stays steady while the main one
    // swings between half and full level.
    Samples h = sweep(1760, 280, 0.75f);
    mixInto(s, h, 0, 0.2f);
    lowPass(s, 4000);
    envelope(s, {0.02f, 0.1f, 0.8f, 0.25f});
    return finish(std::move(s), 0.18f, 0.45f, 0.2f, 0.7f);
}

Samples climbUp() {
    // Up a major scale in quick steps.
    static const float kSteps[] = {-9, -7, -5, -4, -2, 0, 3};
    Samples s;
    for (int i = 0; i < 7; ++i) {
        // Adding 12 semitones lifts the run an octave, so it goes from 3 to 15, the same C5 and C6
        // as in the fanfare.
        float hz = noteHz(kSteps[i] + 12);
        Samples n = triangle(hz, 0.14f);
        Samples o = sine(hz * 2, 0.14f);
        mixInto(n, o, 0, 0.3f);
        mixInto(s, plucked(std::move(n), 0.002f), 0.075f * i, 0.6f);
    }
    return finish(std::move(s), 0.18f, 0.45f, 0.2f, 0.7f);
}

Samples tune(const std::vector<Note>& notes, float bpm, Instrument instrument) {
    const float beat = 60.f / bpm;
    float beats = 0;
    for (const Note& n : notes) beats += n.beats;
    // The loop's length comes from the beats alone, rests included: 8 beats at 120 bpm make 4 s.
    // At least one sample, because the wrap below takes a remainder by it.
    const size_t loop = size_t(std::max(1, samplesFor(beats * beat)));
    // Notes ring on past the loop's end (a bell for 1.6 times its note, no instrument longer)
    // and the reverb adds its tail: room for both up front, so that a buffer the length of a
    // whole tune is never copied into a bigger one.
    constexpr float kRing = 1.6f, kReverbTail = 0.6f;
    float longest = 0;
    for (const Note& n : notes) longest = std::max(longest, n.beats * beat);
    Samples s;
    // Sized for the worst case, the longest note coming last; the 2 spare samples cover rounding
    // when start and length are converted separately.
    s.reserve(loop + size_t(std::max(0, samplesFor(longest * kRing + kReverbTail))) + 2);
    s.resize(loop, 0.f);
    float t = 0;
    for (const Note& n : notes) {
        const float len = n.beats * beat;
        if (!n.rest) {
            const float hz = noteHz(n.semitones);
            Samples v;
            switch (instrument) {
                case Instrument::Bell: v = plucked(fmBell(hz, len * kRing, 3.5f, 1.6f), 0.002f); break;
                case Instrument::Pluck: {
                    v = triangle(hz, len * 1.4f);
                    Samples o = sine(hz * 2, len * 1.4f);
                    mixInto(v, o, 0, 0.3f);
                    // The moved-from v takes the result back by swapping buffers, with no further
                    // copy of the samples.
                    plucked(std::move(v), 0.003f).swap(v);
                    break;
                }
                case Instrument::Soft:
                    v = softSaw(hz, len, 5);
                    lowPass(v, 1800);
                    envelope(v, {0.03f, 0.1f, 0.75f, std::min(0.15f, len * 0.4f)});
                    break;
            }
            mixInto(s, v, t, 0.5f);
        }
        t += len;
    }
    reverb(s, 0.2f, 0.5f, kReverbTail);
    // Wrap everything past the loop's end round to its start: playing it looped is seamless.
    for (size_t i = loop; i < s.size(); ++i) s[i % loop] += s[i];
    s.resize(loop);
    // Has to follow the wrap, which adds samples together and can raise the peak. The edges are
    // not faded, as that would leave a dip at each repeat.
    normalise(s, 0.7f);
    return s;
}

}  // namespace art::synth
