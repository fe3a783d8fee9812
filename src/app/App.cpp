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
#include "match/SavedMatch.h"
#include "platform/audio/AudioClip.h"
#include "platform/automation/Automation.h"
#include "platform/backend/Backend.h"
#include "platform/backend/Fonts.h"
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
#include "platform/storage/SafeFile.h"
#include "records/SimulatedRecord.h"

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
    // What a copy killed while writing a file left behind; the folder is ours now.
    eng::removeStaleTemporaries(eng::DataFolder::path());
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

// A started game: the backend it draws and sounds through, or the exit code of a failed start.
struct Started {
    std::unique_ptr<eng::Backend> backend;
    int failure = 0;
};

// Everything a run of the game does before its first frame: the scenes, the data folder and its
// lock, the saved settings, the seed, the launch data, the backend, the art cache, the services,
// the content and the first scene. `artFolder` replaces the art caches (the build's painting run).
Started startGame(const Settings& s, const std::string& artFolder = "") {
    handleStopSignals(s.automation);
    game::install();
    if (auto code = CommandLine::checkScene(s, eng::Engine::get().sceneNames(), std::cerr)) return {nullptr, *code};
    if (s.render == Render::Window && !eng::Backend::hasDisplay()) {
        std::cerr << "ludo-snakes: no display to open a window on; run headless with --automation\n";
        return {nullptr, 1};
    }

    if (!takeDataFolder(s)) return {nullptr, 1};
    // A match killed with stars in flight: they are paid now.
    match::settleStars();
    eng::RandomSource::seed(s.seed ? *s.seed : std::random_device{}());
    for (const std::string& e : s.launchExtras) eng::LaunchData::addExtra(e);
    if (s.notification) eng::LaunchData::setLaunchedByNotification(*s.notification);

    // fontconfig's answer and the text libraries' files are kept beside the art: a start whose
    // lines come from the cache then neither asks fontconfig nor loads the text library.
    if (!artFolder.empty())
        eng::Fonts::keepAnswersIn(artFolder);
    else
        eng::Fonts::keepAnswersIn(eng::ArtCache::defaultFolder(), eng::shippedFolder("art"));
    std::unique_ptr<eng::Backend> backend = openBackend(s);
    if (!backend) {
        std::cerr << "ludo-snakes: the game window could not be opened (see the line above); run headless with "
                     "--automation\n";
        eng::Prefs::close();
        return {nullptr, 1};
    }
    // The art the build painted is read first; what a drawn run paints besides is kept for the
    // next start. Nothing is painted, or read, without a renderer.
    if (!artFolder.empty())
        eng::ArtCache::open(artFolder);
    else if (backend->renderer()) {
        eng::ArtCache::open(eng::ArtCache::defaultFolder(), eng::shippedFolder("art"));
        eng::removeStaleTemporaries(eng::ArtCache::defaultFolder());
    }
    // Headless runs record what the game asks of the phone; a player's run acts on it.
    if (!s.automation) {
        eng::Services::useDesktop();
        eng::Engine::get().recordLimit = eng::Engine::kRecordLimitPlayer;
    }
    eng::Engine& engine = eng::Engine::get();
    // A screen paints what it shows when it first shows it. Once it has been up a moment, the
    // background paints what it holds for a tap away (panels, the other state of a switch) and,
    // when a sound card may play them, synthesises its sounds. Headless, frames nobody looks at
    // are not drawn, so only what is seen is painted or warmed.
    engine.draw = [b = backend.get(), screen = std::string(), since = 0.0, warmed = false,
                   drawnOnce = false]() mutable {
        if (!b->drawFrameIfSeen()) return;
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
    return {std::move(backend), 0};
}

// Stops the drawing and the background work of a game whose settings are written.
void stopGame() {
    eng::Engine::get().draw = nullptr;
    eng::Sprites::stopWarming();
    eng::Clips::stopWarming();
    eng::ArtCache::close();
}

// Everything worth keeping is written by now: the settings committed, the data folder free, the
// analytics lines and the replies out. Closing the window would first wait for the sound system
// (still loading the mixer and its codecs, or shutting its device down) only to throw it away, a
// pause the player sees on the way out; the system closes both when we end here.
int leave(eng::Backend& backend) {
    if (backend.slowToClose()) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}

int printVersion() {
    std::cout << "ludo-snakes " << LS_VERSION << "\n";
    return 0;
}

int simulateLudo(const Settings& s) {
    std::vector<ludo::Level> levels;
    for (const std::string& name : s.simulateLudo) levels.push_back(*ludo::levelNamed(name));
    const uint64_t seed = s.seed ? *s.seed : std::random_device{}();
    ludo::MatchSeen keep;
    int64_t number = 0;
    bool written = true;
    if (!s.exportMatches.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(s.exportMatches, ec);
        keep = [&](uint64_t diceSeed, const std::vector<ludo::Level>& seated, const std::vector<ludo::Turn>& turns,
                   int) {
            written =
                writeMatchFile(s.exportMatches, "sim-", match::simulatedRecord(++number, diceSeed, seated, turns)) &&
                written;
        };
    }
    std::cout << ludo::report(
                     ludo::simulate(ludo_board::rulesBoard(), levels, s.matches, seed, s.rotateSeats, s.threads, keep))
              << "\n";
    return written ? 0 : 1;
}

// The art a build ships: every picture, then the first frame of a first start (the loader under
// the consent prompt), drawn headless into a data folder of its own, so that the lines of text it
// shows ship too.
int paintArt(Settings s) {
    if (int code = paintPictures(s.paintArt)) return code;
    std::string temp = (std::filesystem::temp_directory_path() / "ludo-snakes-paint-XXXXXX").string();
    if (!mkdtemp(temp.data())) {
        std::cerr << "ludo-snakes: no folder for the first frame: " << std::strerror(errno) << "\n";
        return 1;
    }
    s.dataDir = temp;
    s.automation = true;
    s.render = Render::Offscreen;
    s.scene = scene::Splash_HOME;
    Started game = startGame(s, s.paintArt);
    if (game.backend) {
        eng::Engine::get().frame(1.f / s.fps);
        normalClose();
        stopGame();
    }
    std::error_code ec;
    std::filesystem::remove_all(temp, ec);
    return game.backend ? leave(*game.backend) : game.failure;
}

int automationRun(const Settings& s) {
    Started game = startGame(s);
    if (!game.backend) return game.failure;
    automationSession(*game.backend, s);  // closes as its last command
    stopGame();
    return leave(*game.backend);
}

int playerRun(const Settings& s) {
    Started game = startGame(s);
    if (!game.backend) return game.failure;
    windowLoop(*game.backend, s);
    normalClose();
    stopGame();
    return leave(*game.backend);
}

}  // namespace

int run(int argc, const char* const* argv) {
    Settings s;
    if (auto code = CommandLine::parse(argc, argv, s, std::cout, std::cerr)) return *code;
    eng::Log::verbose = s.verbose;
    if (s.version) return printVersion();
    if (!s.verifyMatch.empty()) return verifyMatchFile(s.verifyMatch);
    if (!s.simulateLudo.empty()) return simulateLudo(s);
    if (!s.exportMatches.empty()) return exportMatches(s);
    if (!s.paintArt.empty()) return paintArt(s);
    if (s.automation) return automationRun(s);
    return playerRun(s);
}

}  // namespace app
