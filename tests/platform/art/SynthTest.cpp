// SPDX-License-Identifier: MIT
// Synthesised clips: silent ends, bounded samples, seamless loops, the same every time.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "platform/art/Synth.h"

using namespace art::synth;

namespace {
float peak(const Samples& s) {
    float m = 0;
    for (float x : s) m = std::max(m, std::abs(x));
    return m;
}

const std::vector<Note> kTune = {{0, 1}, {4, 0.5f}, {7, 0.5f}, {12, 1}, {0, 0.5f, true}, {7, 1.5f}, {4, 1}, {2, 2}};
}  // namespace

TEST(Synth, GameSoundsStartAndEndSilentAndStayInRange) {
    const std::pair<const char*, std::function<Samples()>> sounds[] = {
        {"click", click},     {"pop", pop},         {"chime", [] { return chime({523, 659, 784}); }},
        {"whoosh", whoosh},   {"dice", diceRattle}, {"thud", thud},
        {"sparkle", sparkle}, {"fanfare", fanfare}, {"slide", slideDown},
        {"climb", climbUp},
    };
    for (const auto& [name, make] : sounds) {
        Samples s = make();
        ASSERT_GT(s.size(), 1000u) << name;
        EXPECT_LE(peak(s), 1.f) << name;
        EXPECT_GT(peak(s), 0.3f) << name;  // audible, normalised
        EXPECT_NEAR(s.front(), 0.f, 1e-3f) << name;
        EXPECT_NEAR(s.back(), 0.f, 1e-3f) << name;
    }
}

TEST(Synth, EnvelopeRisesFromAndReturnsToSilence) {
    Samples s = sine(440, 0.5f);
    for (float& x : s) x = 1;  // a flat signal shows the envelope itself
    envelope(s, {0.05f, 0.05f, 0.5f, 0.1f});
    EXPECT_EQ(s.front(), 0.f);
    EXPECT_EQ(s.back(), 0.f);
    EXPECT_NEAR(s[samplesFor(0.05f)], 1.f, 0.01f);    // top of the attack
    EXPECT_NEAR(s[samplesFor(0.25f)], 0.5f, 0.01f);   // sustain
    EXPECT_NEAR(s[samplesFor(0.45f)], 0.25f, 0.01f);  // half-way through the release
}

TEST(Synth, NormaliseAndLimiterKeepEverySampleInRange) {
    Samples s = softSaw(110, 0.2f);
    gain(s, 7);
    Samples n = whiteNoise(0.1f, 3);
    mixInto(s, n, 0.05f, 5);
    normalise(s, 1.2f);  // asked for too much: the limiter bends the peaks back under 1
    EXPECT_LT(peak(s), 1.f);
    EXPECT_GT(peak(s), 0.9f);
}

TEST(Synth, TuneLoopsWithoutASeam) {
    for (auto inst : {Instrument::Bell, Instrument::Pluck, Instrument::Soft}) {
        Samples s = tune(kTune, 120, inst);
        EXPECT_EQ(s.size(), size_t(samplesFor(8 * 0.5f)));  // exactly its beats
        EXPECT_LE(peak(s), 1.f);
        // Across the seam the step is no bigger than the largest step inside the tune.
        float maxStep = 0;
        for (size_t i = 1; i < s.size(); ++i) maxStep = std::max(maxStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), maxStep + 1e-6f) << int(inst);
        EXPECT_LT(std::abs(s.front() - s.back()), 0.05f) << int(inst);
    }
}

TEST(Synth, SameCallSameSamples) {
    EXPECT_EQ(diceRattle(), diceRattle());
    EXPECT_EQ(tune(kTune, 100, Instrument::Bell), tune(kTune, 100, Instrument::Bell));
    EXPECT_NE(whiteNoise(0.01f, 1), whiteNoise(0.01f, 2));
}
