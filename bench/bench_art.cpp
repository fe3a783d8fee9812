// Start-up cost of the art: drawing and registering the interface sprites (target under 60 ms)
// and synthesising a game's worth of sounds and two loops of music (target well under 100 ms).
#include "platform/art/Synth.h"
#include "platform/art/UiSprites.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadUiSprites(benchmark::State& state) {
    // Registration happens once per process, so this measures the one real start-up.
    for (auto _ : state) art::loadUiSprites();
}
BENCHMARK(BM_LoadUiSprites)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SynthesiseGameSounds(benchmark::State& state) {
    using namespace art::synth;
    std::vector<Note> melody;
    for (int i = 0; i < 32; ++i) melody.push_back({float((i * 5) % 12), 0.5f});
    for (auto _ : state) {
        size_t n = click().size() + pop().size() + chime({523, 659, 784}).size() + whoosh().size() +
                   diceRattle().size() + thud().size() + sparkle().size() + fanfare().size() +
                   slideDown().size() + climbUp().size() + tune(melody, 110, Instrument::Bell).size() +
                   tune(melody, 96, Instrument::Pluck).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_SynthesiseGameSounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
