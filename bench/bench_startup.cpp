// SPDX-License-Identifier: MIT
// Start-up to the first drawn frame and exit, and peak memory on the home screen, each a fresh
// process: the game binary against the bare SDL program with the same renderer, offscreen and
// (with a display) in a window, and the game with nothing drawn. A drawn start is measured
// twice: warm, a second start (the consent answered, the first frame's lines of text in the art
// cache), the common case; and cold, the very first (a fresh data folder, which shows the
// consent prompt, and an empty art cache). Both read the art the build painted beside the
// binary, as an installed game reads its own. The summary prints every row with its target.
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
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include "Spreads.h"
#include "settings/SceneNames.h"

namespace {

namespace fs = std::filesystem;

std::string binaryDir() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

struct ProcessCost {
    double seconds;
    double peakMiB;
};

// Input for the child: each part is written, then the pause after it is waited out.
struct Part {
    std::string text;
    double pauseSeconds = 0;
};

// Spawns `args` feeding it `input`, with `env` ("NAME=value") added to its environment; wall
// time to its exit and its peak RSS.
ProcessCost spawn(const std::vector<std::string>& args, const std::vector<Part>& input,
                  const std::vector<std::string>& env = {}) {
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
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    for (const Part& p : input) {
        if (!p.text.empty() && write(in[1], p.text.data(), p.text.size()) < 0) std::abort();
        if (p.pauseSeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(p.pauseSeconds));
    }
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
const std::vector<Part> kFirstFrameThenQuit = {{"{\"cmd\":\"step\"}\n{\"cmd\":\"quit\"}\n"}};

// Through the loader to the home screen, which then stays up ten seconds of real time (the
// background warm-up runs meanwhile where frames are seen) and ten of game time, and is then
// photographed: offscreen draws only what is looked at. A first start asks for consent on the
// loader, which waits for the answer.
std::vector<Part> homeForTenSeconds(const std::string& shot) {
    return {{"{\"cmd\":\"until\",\"seconds\":3,\"active\":{\"name\":\"UserAccept\"}}\n"
             "{\"cmd\":\"tap\",\"name\":\"UserAccept\"}\n"
             "{\"cmd\":\"until\",\"seconds\":30,\"active\":{\"name\":\"continueButton\"}}\n"
             "{\"cmd\":\"tap\",\"name\":\"continueButton\"}\n"
             "{\"cmd\":\"until\",\"seconds\":10,\"scene\":\"" +
                 std::string(scene::HOME) + "\"}\n",
             10},
            {"{\"cmd\":\"advance\",\"seconds\":10}\n{\"cmd\":\"screenshot\",\"path\":\"" + shot +
             "\"}\n{\"cmd\":\"quit\"}\n"}};
}

// A data folder and an art cache folder of the benchmark's own, removed at the end.
struct Folders {
    std::string data, cache;
    Folders() {
        std::string t = (fs::temp_directory_path() / "ls-bench-startup-XXXXXX").string();
        const fs::path root = mkdtemp(t.data());
        data = (root / "data").string();
        cache = (root / "cache").string();
        fs::create_directories(data);
        fs::create_directories(cache);
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(fs::path(data).parent_path(), ec);
    }
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;
    // The art cache moves to the benchmark's folder; the GL driver's compiled shaders stay
    // where the bare program finds them, or the game alone would compile every shader anew.
    std::vector<std::string> env() const {
        return {"XDG_CACHE_HOME=" + cache, "MESA_SHADER_CACHE_DIR=" + shaderCache()};
    }
    static std::string shaderCache() {
        if (const char* own = std::getenv("MESA_SHADER_CACHE_DIR"); own && own[0]) return own;
        const char* xdg = std::getenv("XDG_CACHE_HOME");
        if (xdg && xdg[0] == '/') return xdg;
        const char* home = std::getenv("HOME");
        return std::string(home ? home : "") + "/.cache";
    }
};

std::vector<std::string> gameArgs(const std::string& render, const Folders& f) {
    return {binaryDir() + "/ludo-snakes",
            "--automation",
            "--render",
            render,
            "--seed",
            "1",
            "--data-dir",
            f.data,
            "--scene",
            scene::Splash_HOME};
}

// What a first start leaves for the second: the consent answered, the loader's lines in the cache.
const std::vector<Part> kFirstStart = {
    {"{\"cmd\":\"until\",\"seconds\":3,\"active\":{\"name\":\"UserAccept\"}}\n"
     "{\"cmd\":\"tap\",\"name\":\"UserAccept\"}\n{\"cmd\":\"step\",\"frames\":3}\n{\"cmd\":\"quit\"}\n"}};
std::vector<std::string> bareArgs(const std::string& render) {
    if (render == "window") return {binaryDir() + "/bare_sdl", "--window"};
    return {binaryDir() + "/bare_sdl"};
}

// `run` spawns one process; a cold run gets fresh folders each time, made outside the timing.
void measure(benchmark::State& state, const std::function<ProcessCost()>& run) {
    double peak = 0;
    for (auto _ : state) {
        ProcessCost r = run();
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMiB);
    }
    state.counters["peakMiB"] = peak;
}

bool hasDisplay() { return std::getenv("DISPLAY") && *std::getenv("DISPLAY"); }

enum class Start { Warm, Cold, Bare };

void startup(benchmark::State& s, const std::string& render, Start start) {
    if (render == "window" && !hasDisplay()) return s.SkipWithError("no display");
    if (start == Start::Bare) return measure(s, [&] { return spawn(bareArgs(render), {}); });
    if (start == Start::Cold)
        return measure(s, [&] {
            Folders fresh;
            return spawn(gameArgs(render, fresh), kFirstFrameThenQuit, fresh.env());
        });
    Folders used;
    spawn(gameArgs(render, used), kFirstStart, used.env());
    measure(s, [&] { return spawn(gameArgs(render, used), kFirstFrameThenQuit, used.env()); });
}
// A first start, as the memory figures always were: the prompt is answered on the loader.
void homeMemory(benchmark::State& s, const std::string& render) {
    if (render == "window" && !hasDisplay()) return s.SkipWithError("no display");
    measure(s, [&] {
        Folders fresh;
        return spawn(gameArgs(render, fresh), homeForTenSeconds(fresh.data + "/home.png"), fresh.env());
    });
}

// bench/run interleaves the repetitions of every case at random, so that the machine's load
// falls on game and floor alike.
void startupCase(benchmark::internal::Benchmark* b) { bench::perProcess(b->Iterations(3), 5); }
void memoryCase(benchmark::internal::Benchmark* b) { bench::perProcess(b->Iterations(1), 3); }
BENCHMARK_CAPTURE(startup, Game_Window, "window", Start::Warm)->Apply(startupCase);
BENCHMARK_CAPTURE(startup, Bare_Window, "window", Start::Bare)->Apply(startupCase);
BENCHMARK_CAPTURE(startup, Game_Window_Cold, "window", Start::Cold)->Apply(startupCase);
BENCHMARK_CAPTURE(startup, Game_Offscreen, "offscreen", Start::Warm)->Apply(startupCase);
BENCHMARK_CAPTURE(startup, Bare_Offscreen, "offscreen", Start::Bare)->Apply(startupCase);
BENCHMARK_CAPTURE(startup, Game_Offscreen_Cold, "offscreen", Start::Cold)->Apply(startupCase);
BENCHMARK_CAPTURE(startup, Game_None, "none", Start::Warm)->Apply(startupCase);
BENCHMARK_CAPTURE(homeMemory, Home_Window, "window")->Apply(memoryCase);
BENCHMARK_CAPTURE(homeMemory, Home_Offscreen, "offscreen")->Apply(memoryCase);

// Every row: the game and the bare program (minimum, median and maximum of the repetitions)
// and the ratio of the medians, with its target; a case not run says so.
void printSummary(const bench::Spreads& seen) {
    std::printf("\n%-50s %28s %28s %7s %8s %s\n", "case", "game: min/median/max", "floor: min/median/max", "ratio",
                "target", "met");
    auto cell = [](bench::Spread v, const char* unit) {
        char buf[64] = "not run";
        if (v.measured()) std::snprintf(buf, sizeof buf, "%.1f / %.1f / %.1f %s", v.min, v.median, v.max, unit);
        return std::string(buf);
    };
    for (const char* where : {"Window", "Offscreen"}) {
        const bench::Spread bare = seen.of(std::string("startup/Bare_") + where + "/");
        const double limit = std::string(where) == "Window" ? 1.2 : 3.0;
        for (const char* start : {"", "_Cold"}) {
            const bench::Spread game = seen.of(std::string("startup/Game_") + where + start + "/");
            const bool both = game.measured() && bare.measured();
            char ratio[16] = "-", target[16];
            if (both) std::snprintf(ratio, sizeof ratio, "%.2fx", game.median / bare.median);
            std::snprintf(target, sizeof target, "%.1fx", limit);
            std::printf(
                "%-50s %28s %28s %7s %8s %s\n",
                (std::string("start-up to the first drawn frame and exit, ") + where + (*start ? ", cold" : ", warm"))
                    .c_str(),
                cell(game, "ms").c_str(), cell(bare, "ms").c_str(), ratio, target,
                !both                                ? "-"
                : game.median / bare.median <= limit ? "yes"
                                                     : "no");
        }
        const bench::Spread home = seen.of(std::string("homeMemory/Home_") + where + "/", "peakMiB"),
                            bareMiB = seen.of(std::string("startup/Bare_") + where + "/", "peakMiB");
        const bool both = home.measured() && bareMiB.measured();
        char over[16] = "-";
        if (both) std::snprintf(over, sizeof over, "%+.1f", home.median - bareMiB.median);
        std::printf("%-50s %28s %28s %7s %8s %s\n", (std::string("peak memory, home screen 10 s, ") + where).c_str(),
                    cell(home, "MiB").c_str(), cell(bareMiB, "MiB").c_str(), over, "+40 MiB",
                    !both                                ? "-"
                    : home.median - bareMiB.median <= 40 ? "yes"
                                                         : "no");
    }
    const bench::Spread none = seen.of("startup/Game_None/");
    std::printf("%-50s %28s %28s %7s %8s %s\n", "start-up and exit, --render none", cell(none, "ms").c_str(), "", "",
                "15 ms",
                !none.measured()    ? "-"
                : none.median <= 15 ? "yes"
                                    : "no");
}

}  // namespace

int main(int argc, char** argv) { return bench::runAndSummarise(argc, argv, printSummary); }
