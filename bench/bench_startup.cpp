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
#include <sys/stat.h>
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
    double cpuMs;  // user and system, the process and its threads
};

// Input for the child: each part is written, then the pause after it is waited out.
struct Part {
    std::string text;
    double pauseSeconds = 0;
};

// Spawns `args` feeding it `input`, with `env` ("NAME=value") added to its environment; wall
// time to its exit, its peak RSS and the CPU time it used.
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
    auto ms = [](timeval t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {seconds, double(usage.ru_maxrss) / 1024, ms(usage.ru_utime) + ms(usage.ru_stime)};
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
    double peak = 0, cpu = 0;
    for (auto _ : state) {
        ProcessCost r = run();
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMiB);
        cpu += r.cpuMs;
    }
    state.counters["peakMiB"] = peak;
    state.counters["cpuMs"] = state.iterations() ? cpu / double(state.iterations()) : 0;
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

// The art the build painted beside the binary, as it would lie installed: the blocks its files
// take on disk, in MB (10^6 bytes).
void artOnDisk(benchmark::State& s) {
    double bytes = 0;
    for (auto _ : s) {
        bytes = 0;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(binaryDir() + "/art", ec)) {
            struct stat st {};
            if (e.is_regular_file() && ::stat(e.path().c_str(), &st) == 0) bytes += double(st.st_blocks) * 512;
        }
        if (ec) return s.SkipWithError("no painted art beside the binary");
    }
    s.counters["MB"] = bytes / 1e6;
}
BENCHMARK(artOnDisk)->Iterations(1);

// Every row: the game and the bare program (minimum, median and maximum of the repetitions)
// and the ratio of the medians, with its target; a case not run says so. A start is judged by
// the CPU time it used, which a loaded machine disturbs far less than the wall time printed
// beside it.
void printSummary(const bench::Spreads& seen) {
    std::printf("\n%-50s %28s %28s %7s %28s %28s %7s %8s %s\n", "case", "game: min/median/max", "floor: min/median/max",
                "ratio", "game CPU: min/median/max", "floor CPU: min/median/max", "ratio", "target", "met");
    auto cell = [](bench::Spread v, const char* unit) {
        char buf[64] = "not run";
        if (v.measured()) std::snprintf(buf, sizeof buf, "%.1f / %.1f / %.1f %s", v.min, v.median, v.max, unit);
        return std::string(buf);
    };
    auto met = [](bool measured, bool within) { return !measured ? "-" : within ? "yes" : "no"; };
    // A start against a floor: the ratio of the medians and its limit.
    auto startRow = [&](const std::string& label, const std::string& game, const std::string& floor, double limit) {
        const bench::Spread g = seen.of(game), b = seen.of(floor), gc = seen.of(game, "cpuMs"),
                            bc = seen.of(floor, "cpuMs");
        const bool both = g.measured() && b.measured();
        char ratio[16] = "-", cpuRatio[16] = "-", target[16];
        if (both) std::snprintf(ratio, sizeof ratio, "%.2fx", g.median / b.median);
        if (both) std::snprintf(cpuRatio, sizeof cpuRatio, "%.2fx", gc.median / bc.median);
        std::snprintf(target, sizeof target, "%.3gx", limit);
        std::printf("%-50s %28s %28s %7s %28s %28s %7s %8s %s\n", label.c_str(), cell(g, "ms").c_str(),
                    cell(b, "ms").c_str(), ratio, cell(gc, "ms").c_str(), cell(bc, "ms").c_str(), cpuRatio, target,
                    met(both, both && gc.median / bc.median <= limit));
    };
    struct Limits {
        const char* where;
        double warm, cold;
    };
    for (const Limits& l : {Limits{"Window", 1.2, 1.15}, Limits{"Offscreen", 1.6, 2.0}}) {
        const std::string where = l.where, bare = "startup/Bare_" + where + "/";
        startRow("start-up to the first drawn frame and exit, " + where + ", warm", "startup/Game_" + where + "/", bare,
                 l.warm);
        startRow("start-up to the first drawn frame and exit, " + where + ", cold", "startup/Game_" + where + "_Cold/",
                 bare, l.cold);
        const bench::Spread home = seen.of("homeMemory/Home_" + where + "/", "peakMiB"),
                            bareMiB = seen.of(bare, "peakMiB");
        const bool both = home.measured() && bareMiB.measured();
        char over[16] = "-";
        if (both) std::snprintf(over, sizeof over, "%+.1f", home.median - bareMiB.median);
        std::printf("%-50s %28s %28s %7s %28s %28s %7s %8s %s\n", ("peak memory, home screen 10 s, " + where).c_str(),
                    cell(home, "MiB").c_str(), cell(bareMiB, "MiB").c_str(), over, "", "", "", "+40 MiB",
                    met(both, both && home.median - bareMiB.median <= 40));
    }
    startRow("start-up and exit, --render none", "startup/Game_None/", "startup/Bare_Offscreen/", 1.2);
    const bench::Spread art = seen.of("artOnDisk", "MB");
    char size[32] = "not run";
    if (art.measured()) std::snprintf(size, sizeof size, "%.2f MB", art.median);
    std::printf("%-50s %28s %28s %7s %28s %28s %7s %8s %s\n", "shipped art on disk", size, "", "", "", "", "", "6 MB",
                met(art.measured(), art.median <= 6));
}

}  // namespace

int main(int argc, char** argv) { return bench::runAndSummarise(argc, argv, printSummary); }
