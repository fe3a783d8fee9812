// SPDX-License-Identifier: MIT
// Whole matches of computers, each in a fresh game process driven by the automation protocol,
// offscreen (the protocol's default) and with nothing drawn: four Hard Ludo colours, and eight
// computer seats of Snakes & Ladders set up through the menus. Timed by the main thread's CPU
// (the kernel's count for that thread, read while the game waits for its next command), so a
// loaded machine's waiting is left out. Targets: the match with nothing drawn within 0.35 s
// (Ludo) and 0.12 s (Snakes & Ladders); the whole run offscreen within 1.3x the same run with
// nothing drawn.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "Spreads.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string binaryDir() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

// A game process under automation, with a data folder and an art cache of its own.
class Game {
public:
    Game(const std::string& render, const std::string& firstScene) {
        std::string t = (fs::temp_directory_path() / "ls-bench-matches-XXXXXX").string();
        root_ = mkdtemp(t.data());
        fs::create_directories(root_ / "data");
        const std::string cache = "XDG_CACHE_HOME=" + (root_ / "cache").string();
        std::vector<std::string> args = {
            binaryDir() + "/ludo-snakes", "--automation", "--render", render, "--seed", "3", "--data-dir",
            (root_ / "data").string(),    "--scene",      firstScene};
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(in[1]);
            close(out[0]);
            putenv(const_cast<char*>(cache.c_str()));
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~Game() {
        std::fclose(to_);
        int status = 0;
        waitpid(pid_, &status, 0);
        std::fclose(from_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Json send(const Json& request) {
        std::fprintf(to_, "%s\n", request.dump().c_str());
        std::fflush(to_);
        char* line = nullptr;
        size_t cap = 0;
        if (getline(&line, &cap, from_) < 0) {
            std::free(line);
            std::fprintf(stderr, "the game ended before replying to %s\n", request.dump().c_str());
            std::exit(1);
        }
        Json reply = Json::parse(line);
        std::free(line);
        return reply;
    }
    void tap(const std::string& name) { send({{"cmd", "tap"}, {"name", name}}); }

    // The main thread's time on a CPU so far, in seconds.
    double mainThreadSeconds() const {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/schedstat");
        double ns = 0;
        f >> ns;
        return ns / 1e9;
    }

    // Runs until `object` shows, closing on the way what asks a person (the rate and share
    // offers, a full-screen ad) every 5 s of game, as the one watching would. Looked for once a
    // second (30 frames), not at every frame: a search of the whole world by name would cost
    // more than the frame it waits on. The frames it took, or -1.
    long playUntil(const std::string& object) {
        for (int seconds = 1; seconds <= 6000; ++seconds) {
            const Json r = send({{"cmd", "step"}, {"frames", 30}});
            if (shows(object)) return r["frame"].get<long>();
            if (seconds % 5) continue;
            for (const char* close : {"OnClose", "CloseShare"})
                if (shows(close)) tap(close);
            send({{"cmd", "adclose"}});
        }
        return -1;
    }
    // By the list of objects of that name, not `inspect`: that would write out every field of
    // every component, a reply that costs the game more than the second of frames it follows.
    bool shows(const std::string& name) {
        const Json seen = send({{"cmd", "objects"}, {"name", name}});
        for (const Json& o : seen.value("objects", Json::array()))
            if (o.value("activeInHierarchy", false)) return true;
        return false;
    }

private:
    fs::path root_;
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

enum class Match { LudoFourHard, SnakesEightComputers };

void match(benchmark::State& state, const std::string& render, Match which) {
    double matchCpu = 0, runCpu = 0, frames = 0;
    for (auto _ : state) {
        const bool ludo = which == Match::LudoFourHard;
        Game g(render, ludo ? scene::HOME : scene::MENU_Snake);
        Json seats = {{saved::npa.name, 0}};  // the consent prompt was answered once
        if (ludo)
            for (const auto* seat :
                 {&saved::LudoSeatRED, &saved::LudoSeatBLUE, &saved::LudoSeatGREEN, &saved::LudoSeatYELLOW})
                seats[seat->name] = "hard";
        g.send({{"cmd", "prefs"}, {"set", seats}});
        if (ludo) {
            g.send({{"cmd", "open"}, {"scene", scene::GAME_Ludo}});
            g.send({{"cmd", "step"}, {"frames", 2}});
        } else {
            g.send({{"cmd", "step"}, {"frames", 2}});
            g.tap("OpenLevel_GAME_Snake");
            for (int i = 0; i < 7; ++i) g.tap("NextSelectPlayerCount+1");
            for (int seat = 0; seat < 8; ++seat) g.tap("ai" + std::to_string(seat));
            g.tap("SubmitGame");
            g.tap("btnStart");
        }
        const double before = g.mainThreadSeconds();
        const long first = g.send({{"cmd", "scene"}}).value("frame", 0L);
        const long last = g.playUntil(ludo ? "UIGameOver" : "GameOver");
        if (last < 0) return state.SkipWithError("the match did not end");
        const double after = g.mainThreadSeconds();
        state.SetIterationTime(after - before);
        matchCpu = after - before;
        runCpu = after;
        frames = double(last - first);
    }
    state.counters["match_cpu_s"] = matchCpu;
    state.counters["run_cpu_s"] = runCpu;
    state.counters["frames"] = frames;
}

void matchCase(benchmark::internal::Benchmark* b) { bench::perProcess(b->Iterations(1), 5); }
BENCHMARK_CAPTURE(match, LudoFourHard_None, "none", Match::LudoFourHard)->Apply(matchCase);
BENCHMARK_CAPTURE(match, LudoFourHard_Offscreen, "offscreen", Match::LudoFourHard)->Apply(matchCase);
BENCHMARK_CAPTURE(match, SnakesEight_None, "none", Match::SnakesEightComputers)->Apply(matchCase);
BENCHMARK_CAPTURE(match, SnakesEight_Offscreen, "offscreen", Match::SnakesEightComputers)->Apply(matchCase);

// Every row: the two renderings' minimum, median and maximum and their ratio, with its target;
// a case not run says so.
void printSummary(const bench::Spreads& seen) {
    std::printf("\n%-56s %26s %26s %7s %7s %s\n", "case (main thread CPU)", "nothing drawn: min/median/max",
                "offscreen: min/median/max", "ratio", "target", "met");
    auto cell = [](bench::Spread v) {
        char buf[64] = "not run";
        if (v.measured()) std::snprintf(buf, sizeof buf, "%.3f / %.3f / %.3f s", v.min, v.median, v.max);
        return std::string(buf);
    };
    // `limit`: seconds for the match with nothing drawn; 0: the offscreen run within 1.3x.
    auto row = [&](const char* what, const std::string& match, const char* counter, double limit) {
        const bench::Spread none = seen.of("match/" + match + "_None", counter),
                            off = seen.of("match/" + match + "_Offscreen", counter);
        char ratio[16] = "-", target[16];
        if (none.measured() && off.measured()) std::snprintf(ratio, sizeof ratio, "%.2fx", off.median / none.median);
        if (limit > 0)
            std::snprintf(target, sizeof target, "%.2f s", limit);
        else
            std::snprintf(target, sizeof target, "1.3x");
        const char* met = "-";
        if (limit > 0 && none.measured()) met = none.median <= limit ? "yes" : "no";
        if (limit <= 0 && none.measured() && off.measured()) met = off.median / none.median <= 1.3 ? "yes" : "no";
        std::printf("%-56s %26s %26s %7s %7s %s\n", what, cell(none).c_str(), cell(off).c_str(), ratio, target, met);
    };
    row("Ludo, four Hard colours: the match", "LudoFourHard", "match_cpu_s", 0.35);
    row("  the whole run, start to the game-over panel", "LudoFourHard", "run_cpu_s", 0);
    row("Snakes & Ladders, eight computer seats: the match", "SnakesEight", "match_cpu_s", 0.12);
    row("  the whole run, start to the game-over panel", "SnakesEight", "run_cpu_s", 0);
}

}  // namespace

int main(int argc, char** argv) { return bench::runAndSummarise(argc, argv, printSummary); }
