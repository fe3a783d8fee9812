// Start-up to the first drawn frame and exit, and peak memory on the home screen: the game binary
// against the bare SDL program with the same renderer, offscreen and (with a display) in a window.
// Each case is a fresh process; the summary prints medians and the game / bare ratios.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "frontend/SceneNames.h"

namespace {

namespace fs = std::filesystem;

std::string binaryDir() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

struct ProcessCost {
    double seconds;
    double peakMiB;
};

// Spawns `args` with `input` on its standard input; wall time to its exit and its peak RSS.
ProcessCost spawn(const std::vector<std::string>& args, const std::string& input) {
    int in[2];
    if (pipe(in) != 0) std::abort();
    std::vector<char*> argv;
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(in[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    if (!input.empty() && write(in[1], input.data(), input.size()) < 0) std::abort();
    close(in[1]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s exited with status %d\n", args[0].c_str(), status);
        std::exit(1);
    }
    return {seconds, double(usage.ru_maxrss) / 1024};
}

// One step draws the first frame; quit closes normally.
const char* kFirstFrameThenQuit = "{\"cmd\":\"step\"}\n{\"cmd\":\"quit\"}\n";

std::vector<std::string> gameArgs(const std::string& render, const std::string& scene) {
    static const std::string dataDir = [] {
        std::string t = (fs::temp_directory_path() / "ls-bench-startup-XXXXXX").string();
        return std::string(mkdtemp(t.data()));
    }();
    return {binaryDir() + "/ludo-snakes", "--automation", "--render", render, "--seed", "1",
            "--data-dir", dataDir, "--scene", scene};
}

void measure(benchmark::State& state, const std::vector<std::string>& args, const std::string& input) {
    double peak = 0;
    for (auto _ : state) {
        ProcessCost r = spawn(args, input);
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMiB);
    }
    state.counters["peakMiB"] = peak;
}

bool hasDisplay() { return std::getenv("DISPLAY") && *std::getenv("DISPLAY"); }

void BM_Game_Offscreen(benchmark::State& s) { measure(s, gameArgs("offscreen", scene::Splash_HOME), kFirstFrameThenQuit); }
void BM_Bare_Offscreen(benchmark::State& s) { measure(s, {binaryDir() + "/bare_sdl"}, ""); }
void BM_GameHome_Offscreen(benchmark::State& s) { measure(s, gameArgs("offscreen", scene::HOME), kFirstFrameThenQuit); }
void BM_Game_Window(benchmark::State& s) {
    if (!hasDisplay()) return s.SkipWithError("no display");
    measure(s, gameArgs("window", scene::Splash_HOME), kFirstFrameThenQuit);
}
void BM_Bare_Window(benchmark::State& s) {
    if (!hasDisplay()) return s.SkipWithError("no display");
    measure(s, {binaryDir() + "/bare_sdl", "--window"}, "");
}
void BM_GameHome_Window(benchmark::State& s) {
    if (!hasDisplay()) return s.SkipWithError("no display");
    measure(s, gameArgs("window", scene::HOME), kFirstFrameThenQuit);
}

#define STARTUP(fn) BENCHMARK(fn)->UseManualTime()->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond)
STARTUP(BM_Game_Offscreen);
STARTUP(BM_Bare_Offscreen);
STARTUP(BM_GameHome_Offscreen);
STARTUP(BM_Game_Window);
STARTUP(BM_Bare_Window);
STARTUP(BM_GameHome_Window);

// Keeps the medians so that the summary can set the game against the bare program.
class Summary : public benchmark::ConsoleReporter {
public:
    Summary() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median" || r.error_occurred) continue;
            std::string name = r.run_name.function_name;
            ms_[name] = r.GetAdjustedRealTime();
            if (auto it = r.counters.find("peakMiB"); it != r.counters.end()) mib_[name] = it->second.value;
        }
    }
    void print() const {
        std::printf("\nStart-up to the first drawn frame and exit (medians):\n");
        for (const char* where : {"Offscreen", "Window"}) {
            std::string game = std::string("BM_Game_") + where, bare = std::string("BM_Bare_") + where,
                        home = std::string("BM_GameHome_") + where;
            if (!ms_.count(game) || !ms_.count(bare)) continue;
            std::printf("  %-9s game %7.1f ms, bare SDL %6.1f ms: %.2fx (target within 1.30x)\n", where, ms_.at(game),
                        ms_.at(bare), ms_.at(game) / ms_.at(bare));
            if (mib_.count(home) && mib_.count(bare))
                std::printf("  %-9s peak memory on HOME %6.1f MiB, bare %5.1f MiB: +%.1f MiB (target within +40 MiB)\n",
                            where, mib_.at(home), mib_.at(bare), mib_.at(home) - mib_.at(bare));
        }
    }

private:
    std::map<std::string, double> ms_, mib_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    summary.print();
    benchmark::Shutdown();
    return 0;
}
