// SPDX-License-Identifier: MIT
// The window backend on a virtual X display of our own: a frame drawn by the window's renderer
// and read back. The window lives in a child process, so the display's libraries and SDL's
// video state never touch the rest of the test run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include "platform/audio/AudioDevice.h"
#include "platform/audio/RecordingDevice.h"
#include "platform/backend/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

extern char** environ;

namespace {

using namespace eng;
namespace fs = std::filesystem;

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t from = 0;
    for (;;) {
        size_t colon = dirs.find(':', from);
        fs::path p = fs::path(dirs.substr(from, colon - from)) / name;
        if (access(p.c_str(), X_OK) == 0) return p.string();
        if (colon == std::string::npos) return "";
        from = colon + 1;
    }
}

// An X server on a display number no one holds, stopped when this goes.
class VirtualDisplay {
public:
    bool start(const std::string& program) {
        for (int n = 90; n < 190; ++n) {
            if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
                fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                continue;
            if (launch(program, n)) return true;
        }
        return false;
    }
    ~VirtualDisplay() { stop(); }
    const std::string& name() const { return name_; }

private:
    bool launch(const std::string& program, int n) {
        std::string display = std::string(":").append(std::to_string(n));
        const char* argv[] = {program.c_str(), display.c_str(), "-screen", "0",
                              "640x960x24",    "-nolisten",     "tcp",     nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawn(&pid_, program.c_str(), &fa, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&fa);
        if (rc != 0) return false;
        // Ready once its socket exists; gone early means the number was taken after all.
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        for (int i = 0; i < 200; ++i) {
            if (fs::exists(socket)) {
                name_ = display;
                return true;
            }
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        stop();
        return false;
    }
    void stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string name_;
};

struct WindowFrame {
    int opened = 0;
    int width = 0, height = 0;
    int screenWidth = 0, screenHeight = 0;
    uint32_t centre = 0, corner = 0, shownCentre = 0;
    int keepsRunning = 0;
    int mixerInstalled = 0, voicePlayed = 0, voiceStopped = 0, silentAfterClose = 0;
};

// In the child: open the window on `display`, draw one frame, report what was read back, and
// play a clip on the mixer (SDL's dummy sound driver stands in for the card).
WindowFrame drawInWindow(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::toStderr = false;
    Engine::reset();
    WindowFrame out;
    auto backend = Backend::window(540, 864, false);
    if (!backend) return out;
    out.opened = 1;
    Engine::get().draw = [&] { backend->drawFrame(); };
    GameObject& cam = Engine::get().create("Main Camera");
    cam.tag = "MainCamera";
    cam.add<Camera>().backgroundColor = {0, 0, 1, 1};
    GameObject& o = Engine::get().create("Red");
    auto& r = o.add<SpriteRenderer>();
    r.sprite = std::make_shared<Sprite>(Sprite{"red", Image(100, 100, 0xFFFF0000u)});
    Image got;
    for (int i = 0; i < 3; ++i) out.keepsRunning += backend->pumpEvents();
    Engine::get().requestCapture([&](const Image& img) { got = img; });
    Engine::get().frame(1.f / 30);
    out.width = got.width;
    out.height = got.height;
    out.screenWidth = Screen::width;
    out.screenHeight = Screen::height;
    if (!got.empty()) {
        out.centre = got.at(got.width / 2, got.height / 2);
        out.corner = got.at(5, 5);
    }
    Image shown = backend->capture();
    if (!shown.empty()) out.shownCentre = shown.at(shown.width / 2, shown.height / 2);

    // The sound card opens on a thread of its own and is installed between frames.
    auto recording = [] { return dynamic_cast<RecordingDevice*>(&AudioDevice::current()) != nullptr; };
    for (int i = 0; i < 500 && recording(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Engine::get().frame(1.f / 30);
    }
    AudioDevice& mixer = AudioDevice::current();
    out.mixerInstalled = !recording();
    AudioClip clip{"tone", std::vector<int16_t>(AudioClip::kRate * 2, 8192)};  // a quarter of full scale
    int voice = mixer.play(clip, 1, false);
    out.voicePlayed = mixer.playing(voice);
    mixer.stop(voice);
    out.voiceStopped = !mixer.playing(voice);
    backend.reset();
    out.silentAfterClose = dynamic_cast<RecordingDevice*>(&AudioDevice::current()) != nullptr;
    return out;
}

TEST(WindowBackendTest, DrawsAFrameIntoARealWindowAndPlaysThroughTheMixer) {
    std::string xvfb = findProgram("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
    VirtualDisplay x;
    ASSERT_TRUE(x.start(xvfb)) << "no virtual display came up";

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WindowFrame f = drawInWindow(x.name());
        ssize_t n = write(fds[1], &f, sizeof f);
        _exit(n == ssize_t(sizeof f) ? 0 : 1);  // skips exit-time hooks of the display libraries
    }
    close(fds[1]);
    WindowFrame f;
    pollfd p{fds[0], POLLIN, 0};
    bool answered = poll(&p, 1, 60000) == 1 && read(fds[0], &f, sizeof f) == ssize_t(sizeof f);
    close(fds[0]);
    if (!answered) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(answered) << "the window process did not report";

    ASSERT_EQ(f.opened, 1) << "the window did not open";
    EXPECT_EQ(f.keepsRunning, 3);
    EXPECT_EQ(f.width, 540);
    EXPECT_EQ(f.height, 864);
    EXPECT_EQ(f.screenWidth, 540);
    EXPECT_EQ(f.screenHeight, 864);
    EXPECT_EQ(f.centre, 0xFFFF0000u);
    EXPECT_EQ(f.corner, 0xFF0000FFu);
    EXPECT_EQ(f.shownCentre, 0xFFFF0000u);
    EXPECT_EQ(f.mixerInstalled, 1);
    EXPECT_EQ(f.voicePlayed, 1);
    EXPECT_EQ(f.voiceStopped, 1);
    EXPECT_EQ(f.silentAfterClose, 1);
}

}  // namespace
