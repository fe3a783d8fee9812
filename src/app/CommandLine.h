// SPDX-License-Identifier: MIT
#pragma once
// The command line: flags into settings, and the rule that a bad command line exits 2 with one
// line saying what is wrong and the usage.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>
#include "platform/render/Reference.h"
#include "settings/SceneNames.h"

namespace app {

enum class Render { Window, Offscreen, None };

struct Settings {
    std::string dataDir;           // empty: the default data folder
    std::optional<uint64_t> seed;  // none: a fresh seed every run
    std::string scene = scene::Splash_HOME;
    float fps = 30;
    bool fpsGiven = false;
    int windowWidth = eng::reference::kWidth, windowHeight = eng::reference::kHeight;
    bool fullscreen = false;
    bool automation = false;
    Render render = Render::Window;           // automation defaults to offscreen
    std::vector<std::string> launchExtras;    // "KEY=VALUE", for the launch data
    std::optional<std::string> notification;  // "KEY=VALUE,...": launched by a notification tap
    bool version = false;
    bool verbose = false;  // informational log lines on standard error too
    std::string paintArt;  // --paint-art: the folder to paint every picture into; no game is started
    // --simulate-ludo: the levels in turn order and the number of matches; no game is started.
    std::vector<std::string> simulateLudo;
    int matches = 0;
    bool rotateSeats = false;   // --rotate-seats: every level plays every seat in turn
    unsigned threads = 0;       // --threads: how many share the matches; 0: one per core
    std::string verifyMatch;    // --verify-match: the record to check; no game is started
    std::string exportMatches;  // --export-matches: the folder for every kept (or simulated) match
};

class CommandLine {
public:
    // Fills `settings`; returns the exit code when the run ends here (help: 0, a bad command
    // line: 2), nothing when the game should start.
    static std::optional<int> parse(int argc, const char* const* argv, Settings& settings, std::ostream& out,
                                    std::ostream& err);
    // Once the scenes are registered: --scene must name one of them (else 2, with their names).
    static std::optional<int> checkScene(const Settings& settings, const std::vector<std::string>& scenes,
                                         std::ostream& err);
    static std::string usage();
};

}  // namespace app
