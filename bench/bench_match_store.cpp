// SPDX-License-Identifier: MIT
// The kept matches: keeping one whole four-player match in a store already holding 1,000 (its
// one commit, with the oldest let go), the statistics page's read of every summary, and the
// saved settings' start-up check over a file that holds them.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "ludo/LudoBoard.h"
#include "ludo/Simulator.h"
#include "match/MatchStore.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "records/SimulatedRecord.h"

namespace {

// A four-player match played to its first finisher: a typical record.
match::MatchRecord typicalMatch() {
    const std::vector<ludo::Level> levels(4, ludo::Level::Normal);
    match::MatchRecord r;
    ludo::simulate(ludo_board::rulesBoard(), levels, 1, 5, false, 0,
                   [&](uint64_t seed, const std::vector<ludo::Level>&, const std::vector<ludo::Turn>& t, int) {
                       r = match::simulatedRecord(1, seed, levels, t);
                   });
    return r;
}

struct FullStore {
    std::string dir;
    match::MatchRecord record = typicalMatch();
    FullStore() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ls-bench-matches-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
        eng::Engine::reset();
        eng::Prefs::open(dir);
        for (int i = 0; i < match::MatchStore::kKept; ++i) {
            record.number = match::MatchStore::nextNumber();
            match::MatchStore::add(record);
        }
    }
    ~FullStore() {
        eng::Engine::reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_KeepOneMatchInAFullStore(benchmark::State& state) {
    FullStore store;
    for (auto _ : state) {
        store.record.number = match::MatchStore::nextNumber();
        match::MatchStore::add(store.record);
    }
    state.counters["turns"] = double(store.record.turns.size());
    state.counters["fileMB"] = double(std::filesystem::file_size(store.dir + "/prefs.sqlite")) / 1e6;
}
BENCHMARK(BM_KeepOneMatchInAFullStore)->Unit(benchmark::kMillisecond);

void BM_ReadEverySummary(benchmark::State& state) {
    FullStore store;
    for (auto _ : state) benchmark::DoNotOptimize(match::MatchStore::summaries().size());
}
BENCHMARK(BM_ReadEverySummary)->Unit(benchmark::kMillisecond);

void BM_OpenTheSettingsBesideAThousandMatches(benchmark::State& state) {
    FullStore store;
    for (auto _ : state) {
        eng::Prefs::close();
        eng::Prefs::open(store.dir);
    }
}
BENCHMARK(BM_OpenTheSettingsBesideAThousandMatches)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
