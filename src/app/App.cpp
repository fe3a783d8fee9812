// SPDX-License-Identifier: MIT
#include "App.h"
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include "CommandLine.h"
#include "MatchFiles.h"
#include "frontend/AppIcon.h"
#include "layouts/Scenes.h"
#include "ludo/LudoBoard.h"
#include "ludo/Simulator.h"
#include "match/SimulatedRecord.h"
#include "platform/audio/AudioClip.h"
#include "platform/automation/Automation.h"
#include "platform/backend/Backend.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/ArtCache.h"
#include "platform/render/Sprite.h"
#include "platform/services/LaunchData.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/InstallDir.h"
#include "platform/storage/Prefs.h"

namespace app {

namespace {

volatile std::sig_atomic_t g_stop = 0;
int g_devNull = -1;

// SIGTERM and SIGINT end the run through the normal close. Under automation the driver checks
// the flag between frames; blocked reading commands, it finds standard input empty instead.
void onStopSignal(int) {
    g_stop = 1;
    if (g_devNull >= 0) dup2(g_devNull, STDIN_FILENO);
}

void handleStopSignals(bool automation) {
    if (automation) g_devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: a blocked read returns
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // A driver that goes away must not kill the game before it has saved: its end of input
    // closes the session instead.
    signal(SIGPIPE, SIG_IGN);
}

void normalClose() {
    eng::Engine::get().applicationQuit();
    eng::Prefs::close();
    eng::DataFolder::unlock();
}

std::unique_ptr<eng::Backend> openBackend(const Settings& s) {
    switch (s.render) {
        case Render::Window: return eng::Backend::window(s.windowWidth, s.windowHeight, s.fullscreen);
        case Render::Offscreen: return eng::Backend::offscreen();
        case Render::None: return eng::Backend::none();
    }
    return nullptr;
}

void windowLoop(eng::Backend& backend, const Settings& s) {
    using Clock = std::chrono::steady_clock;
    eng::Engine& engine = eng::Engine::get();
    auto last = Clock::now();
    float dt = 1.f / s.fps;
    while (!g_stop && !eng::Application::quitRequested && backend.pumpEvents()) {
        engine.frame(dt);
        backend.waitForNextFrame();
        auto now = Clock::now();
        // A stall (a dragged window, a debugger) must not throw the game clock forward.
        dt = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
        last = now;
    }
}

void automationSession(eng::Backend& backend, const Settings& s) {
    // The replies own standard output; anything else printed goes to standard error.
    const int replyFd = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    __gnu_cxx::stdio_filebuf<char> replyBuf(replyFd, std::ios::out);
    std::ostream replies(&replyBuf);
    eng::Automation::Options options;
    options.fps = s.fps;
    options.backend = &backend;
    options.close = normalClose;
    eng::Automation driver(std::cin, replies, options);
    driver.stopWhen([] { return g_stop != 0; });
    driver.run();
}

// Paints every picture into `folder` for the build to ship; what was there from an earlier
// build goes first, so the folder holds this build's art and nothing else.
int paintPictures(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".art") fs::remove(e.path(), ec);
    game::loadContent();
    eng::ArtCache::open(folder);
    eng::ArtCache::startWriting();
    eng::Sprites::paintAll();
    std::vector<std::string> missing;
    eng::ArtCache::flush();
    for (const std::string& name : eng::Sprites::names())
        if (!fs::exists(eng::ArtCache::fileFor(name), ec)) missing.push_back(name);
    eng::ArtCache::close();
    if (missing.empty()) return 0;
    std::cerr << "ludo-snakes: " << missing.size() << " pictures could not be written to " << folder
              << " (the first: " << missing.front() << ")\n";
    return 1;
}

// Takes the data folder for this process and opens its saved settings; false (said on stderr)
// when another process holds it.
bool takeDataFolder(const Settings& s) {
    eng::DataFolder::set(s.dataDir);
    std::string refusal;
    if (!eng::DataFolder::lock(refusal)) {
        std::cerr << "ludo-snakes: " << refusal << "\n";
        return false;
    }
    eng::Prefs::open(eng::DataFolder::path());
    return true;
}

// The kept matches of the data folder, written as files; the folder is taken as a game takes it.
int exportMatches(const Settings& s) {
    if (!takeDataFolder(s)) return 1;
    std::error_code ec;
    std::filesystem::create_directories(s.exportMatches, ec);
    const int code = exportKeptMatches(s.exportMatches);
    eng::Prefs::close();
    eng::DataFolder::unlock();
    return code;
}

}  // namespace

int run(int argc, const char* const* argv) {
    Settings s;
    if (auto code = CommandLine::parse(argc, argv, s, std::cout, std::cerr)) return *code;
    if (s.version) {
        std::cout << "ludo-snakes " << LS_VERSION << "\n";
        return 0;
    }
    if (!s.verifyMatch.empty()) return verifyMatchFile(s.verifyMatch);
    if (!s.simulateLudo.empty()) {
        std::vector<ludo::Level> levels;
        for (const std::string& name : s.simulateLudo) levels.push_back(*ludo::levelNamed(name));
        const uint64_t seed = s.seed ? *s.seed : std::random_device{}();
        ludo::MatchSeen keep;
        int64_t number = 0;
        bool written = true;
        if (!s.exportMatches.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(s.exportMatches, ec);
            keep = [&](uint64_t diceSeed, const std::vector<ludo::Turn>& turns, int) {
                written = writeMatchFile(s.exportMatches, "sim-",
                                         match::simulatedRecord(++number, diceSeed, levels, turns)) &&
                          written;
            };
        }
        std::cout << ludo::report(ludo::simulate(ludo_board::rulesBoard(), levels, s.matches, seed, keep)) << "\n";
        return written ? 0 : 1;
    }
    if (!s.exportMatches.empty()) return exportMatches(s);
    // The art a build ships: every picture, then the first frame of a first start (the loader
    // under the consent prompt), drawn headless into a data folder of its own, so that the lines
    // of text it shows ship too.
    std::string paintingFolder;
    if (!s.paintArt.empty()) {
        if (int code = paintPictures(s.paintArt)) return code;
        std::string temp = (std::filesystem::temp_directory_path() / "ludo-snakes-paint-XXXXXX").string();
        if (!mkdtemp(temp.data())) {
            std::cerr << "ludo-snakes: no folder for the first frame: " << std::strerror(errno) << "\n";
            return 1;
        }
        paintingFolder = temp;
        s.dataDir = temp;
        s.automation = true;
        s.render = Render::Offscreen;
        s.scene = scene::Splash_HOME;
    }
    handleStopSignals(s.automation);
    game::registerScenes();
    if (auto code = CommandLine::checkScene(s, eng::Engine::get().sceneNames(), std::cerr)) return *code;
    if (s.render == Render::Window && !eng::Backend::hasDisplay()) {
        std::cerr << "ludo-snakes: no display to open a window on; run headless with --automation\n";
        return 1;
    }

    if (!takeDataFolder(s)) return 1;
    eng::RandomSource::seed(s.seed ? *s.seed : std::random_device{}());
    for (const std::string& e : s.launchExtras) eng::LaunchData::addExtra(e);
    if (s.notification) eng::LaunchData::setLaunchedByNotification(*s.notification);

    std::unique_ptr<eng::Backend> backend = openBackend(s);
    if (!backend) {
        std::cerr << "ludo-snakes: the game window could not be opened (see the line above); run headless with "
                     "--automation\n";
        eng::Prefs::close();
        return 1;
    }
    // The art the build painted is read first; what a drawn run paints besides is kept for the
    // next start. Nothing is painted, or read, without a renderer.
    if (!paintingFolder.empty())
        eng::ArtCache::open(s.paintArt);
    else if (backend->renderer())
        eng::ArtCache::open(eng::ArtCache::defaultFolder(), eng::shippedFolder("art"));
    // Headless runs record what the game asks of the phone; a player's run acts on it.
    if (!s.automation) {
        eng::Services::useDesktop();
        eng::Engine::get().recordLimit = eng::Engine::kRecordLimitPlayer;
    }
    eng::Engine& engine = eng::Engine::get();
    // A screen paints what it shows when it first shows it. Once it has been up a moment, the
    // background paints what it holds for a tap away (panels, the other state of a switch) and,
    // when a sound card may play them, synthesises its sounds. Nothing is drawn headless
    // without a renderer, so nothing is painted.
    engine.draw = [b = backend.get(), screen = std::string(), since = 0.0, warmed = false,
                   drawnOnce = false]() mutable {
        b->drawFrame();
        if (!b->renderer()) return;
        // Both can wait for the first frame: writing the art cache, and the title bar's icon.
        if (!drawnOnce) {
            drawnOnce = true;
            eng::ArtCache::startWriting();
            b->setIcon([] { return frontend::appIcon(64); });
        }
        eng::Engine& e = eng::Engine::get();
        if (e.activeScene() != screen) {
            screen = e.activeScene();
            since = e.clock.unscaledTime;
            warmed = false;
        }
        if (!warmed && e.clock.unscaledTime - since >= 0.3) {
            warmed = true;
            eng::Sprites::warm();
            if (b->hasSound()) eng::Clips::warm();
        }
    };
    if (s.fpsGiven) eng::Application::targetFrameRate = int(s.fps);
    game::loadContent();
    engine.openSceneNow(s.scene);

    if (!paintingFolder.empty()) {
        engine.frame(1.f / s.fps);
        normalClose();
    } else if (s.automation)
        automationSession(*backend, s);  // closes as its last command
    else {
        windowLoop(*backend, s);
        normalClose();
    }
    engine.draw = nullptr;
    eng::Sprites::stopWarming();
    eng::Clips::stopWarming();
    eng::ArtCache::close();
    if (!paintingFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(paintingFolder, ec);
    }
    // Everything worth keeping is written by now: the settings committed, the data folder free,
    // the analytics lines and the replies out. Closing the window would first wait for the sound
    // system (still loading the mixer and its codecs, or shutting its device down) only to throw
    // it away, a pause the player sees on the way out; the system closes both when we end here.
    if (backend->slowToClose()) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}

}  // namespace app
