#pragma once
// The desktop window: resizable, high-DPI, letterboxed at 5:8; mouse as the finger, Esc and
// Backspace as the back key, F11 for full screen, focus and minimise as background/foreground.
#include "FramePacer.h"
#include "SdlBackend.h"

namespace eng {

class WindowBackend : public SdlBackend {
public:
    static std::unique_ptr<Backend> open(int width, int height, bool fullscreen);
    ~WindowBackend() override;

    bool pumpEvents() override;
    void drawFrame() override;
    void waitForNextFrame() override;

private:
    void setPaused(bool paused);
    void updateScreenSize();
    Vec2 toPixels(int x, int y) const;  // window points → drawable pixels
    SDL_Window* window_ = nullptr;
    FramePacer pacer_;
    int vsync_ = 0;
    bool paused_ = false, closed_ = false, sound_ = false;
};

}  // namespace eng
