// SPDX-License-Identifier: MIT
#pragma once
// What every benchmark's summary reads: the minimum, median and maximum of each case over its
// repetitions (or over its single runs), its time and each counter.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Repetitions report their minimum and maximum beside the median.
inline void spread(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// A case that times a process of its own: the time it reports, in milliseconds, repeated.
inline void perProcess(benchmark::internal::Benchmark* b, int repetitions) {
    b->UseManualTime()->Repetitions(repetitions)->Unit(benchmark::kMillisecond);
    spread(b);
}

struct Spread {
    double min = NAN, median = NAN, max = NAN;
    bool measured() const { return !std::isnan(median); }
};

class Spreads : public benchmark::ConsoleReporter {
public:
    // The counter that stands for the main thread's CPU time, where `of` would give the real time.
    static constexpr const char* kCpu = "cpu time";
    Spreads() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            Case& c = cases_[r.run_name.str()];
            if (r.run_type == Run::RT_Iteration) {
                c.runs[""].push_back(r.GetAdjustedRealTime());
                c.runs[kCpu].push_back(r.GetAdjustedCPUTime());
                for (auto& [k, v] : r.counters) c.runs[k].push_back(v.value);
            } else {
                c.aggregates[""][r.aggregate_name] = r.GetAdjustedRealTime();
                c.aggregates[kCpu][r.aggregate_name] = r.GetAdjustedCPUTime();
                for (auto& [k, v] : r.counters) c.aggregates[k][r.aggregate_name] = v.value;
            }
        }
    }

    // The first case whose name starts with `name`: its real time (in the case's unit), its CPU
    // time (kCpu) or a counter.
    Spread of(const std::string& name, const std::string& counter = "") const {
        for (auto& [n, c] : cases_) {
            if (n.rfind(name, 0) != 0) continue;
            if (auto a = c.aggregates.find(counter); a != c.aggregates.end() && a->second.count("median")) {
                auto get = [&](const char* k) { return a->second.count(k) ? a->second.at(k) : NAN; };
                return {get("min"), get("median"), get("max")};
            }
            if (auto r = c.runs.find(counter); r != c.runs.end() && !r->second.empty()) {
                std::vector<double> v = r->second;
                std::sort(v.begin(), v.end());
                return {v.front(), v[v.size() / 2], v.back()};
            }
        }
        return {};
    }

private:
    struct Case {
        std::map<std::string, std::map<std::string, double>> aggregates;  // counter ("" the time), aggregate
        std::map<std::string, std::vector<double>> runs;
    };
    std::map<std::string, Case> cases_;
};

// A benchmark program's main: every case, then the summary `print` makes of them.
inline int runAndSummarise(int argc, char** argv, void (*print)(const Spreads&)) {
    benchmark::Initialize(&argc, argv);
    Spreads seen;
    benchmark::RunSpecifiedBenchmarks(&seen);
    print(seen);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
