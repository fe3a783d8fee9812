// SPDX-License-Identifier: MIT
#pragma once
// The desktop window: resizable, high-DPI, letterboxed at 5:8; mouse as the finger, Esc and
// Backspace as the back key, F11 for full screen, focus and minimise as background/foreground.
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include "../audio/AudioDevice.h"
#include "FramePacer.h"
#include "SdlBackend.h"

namespace eng {

class WindowBackend : public SdlBackend {
public:
    static std::unique_ptr<Backend> open(int width, int height, bool fullscreen);
    ~WindowBackend() override;

    bool pumpEvents() override;
    void drawFrame() override;
    bool showsEveryFrame() const override { return true; }
    void waitForNextFrame() override;
    void setIcon(const std::function<Image()>& paint) override;
    bool hasSound() const override { return !sound_->failed; }
    bool slowToClose() const override { return soundOpener_.joinable(); }

private:
    void openSound();
    void setPaused(bool paused);
    void updateScreenSize();
    Vec2 toPixels(int x, int y) const;  // window points → drawable pixels
    SDL_Window* window_ = nullptr;
    FramePacer pacer_;
    int vsync_ = 0;
    bool paused_ = false, closed_ = false;
    // The sound card is opened on a thread of its own, after the first frame: probing it can
    // take longer than the whole start of the game. Until it is ready, sounds go to the silent
    // recorder.
    struct PendingSound {
        std::mutex mutex;
        std::unique_ptr<AudioDevice> mixer;
        bool installed = false;
        std::atomic<bool> failed{false};  // no device opened: the game stays silent
    };
    std::shared_ptr<PendingSound> sound_ = std::make_shared<PendingSound>();
    std::thread soundOpener_;
    bool soundOpened_ = false;
};

}  // namespace eng
