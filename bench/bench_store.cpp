// SPDX-License-Identifier: MIT
// The cost of the store's hot path: 1,000 writes to memory followed by one durable commit.
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_ThousandWritesThenSave(benchmark::State& state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ls-bench-store-XXXXXX").string();
    const std::string dir = mkdtemp(tmpl.data());
    eng::Engine::reset();
    eng::Prefs::open(dir);
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) keys.push_back(saved::isPlayerUnlock.key(i));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 1000; ++i) eng::Prefs::SetInt(keys[static_cast<size_t>(i)], round + i);
        eng::Prefs::Save();
    }
    benchmark::DoNotOptimize(eng::Prefs::GetInt(keys[0]));
    eng::Engine::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ThousandWritesThenSave)->Unit(benchmark::kMillisecond);

// The game's usual pattern: one write, then a save (a star or a purchase).
void BM_OneWriteThenSave(benchmark::State& state) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "ls-bench-store-XXXXXX").string();
    const std::string dir = mkdtemp(tmpl.data());
    eng::Engine::reset();
    eng::Prefs::open(dir);
    int star = 0;
    for (auto _ : state) {
        eng::Prefs::SetInt(saved::star.name, ++star);
        eng::Prefs::Save();
    }
    eng::Engine::reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OneWriteThenSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
