// SPDX-License-Identifier: MIT
// Cost of the art: drawing every interface sprite once (they are drawn on first use, so this is
// the most any screen can pay for them; target under 60 ms) and synthesising a game's worth of
// sounds and two loops of music (target well under 100 ms).
#include "platform/art/Synth.h"
#include "platform/art/UiSprites.h"
#include "platform/render/Sprite.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawUiSprites(benchmark::State& state) {
    // Each sprite is drawn once per process, so this measures that one real drawing.
    for (auto _ : state) {
        art::loadUiSprites();
        size_t pixels = 0;
        for (const auto& name : art::uiSpriteNames()) {
            eng::SpritePtr s = eng::Sprites::get(name);
            eng::Sprites::paint(*s);
            pixels += s->image.pixels.size();
        }
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_DrawUiSprites)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_SynthesiseGameSounds(benchmark::State& state) {
    using namespace art::synth;
    std::vector<Note> melody;
    for (int i = 0; i < 32; ++i) melody.push_back({float((i * 5) % 12), 0.5f});
    for (auto _ : state) {
        size_t n = click().size() + pop().size() + chime({523, 659, 784}).size() + whoosh().size() +
                   diceRattle().size() + thud().size() + sparkle().size() + fanfare().size() + slideDown().size() +
                   climbUp().size() + tune(melody, 110, Instrument::Bell).size() +
                   tune(melody, 96, Instrument::Pluck).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_SynthesiseGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
