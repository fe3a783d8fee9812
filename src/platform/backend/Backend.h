// SPDX-License-Identifier: MIT
#pragma once
// Where frames go and where the window's events come from: a real window, an offscreen
// surface drawn by the software renderer, or nothing at all. The app loop talks only to this.
#include <functional>
#include <memory>
#include "../render/Image.h"
#include "../render/Reference.h"

namespace eng {

class Renderer;

class Backend {
public:
    virtual ~Backend() = default;

    // A resizable window letterboxed at 5:8, with sound when a device opens; null (logged)
    // when no window can be opened.
    static std::unique_ptr<Backend> window(int width, int height, bool fullscreen);
    // No display, no sound card: the software renderer on a surface of this size.
    static std::unique_ptr<Backend> offscreen(int width = reference::kWidth, int height = reference::kHeight);
    // Nothing drawn; captures come back empty.
    static std::unique_ptr<Backend> none();
    // A display a window could open on.
    static bool hasDisplay();

    // Feeds window events to the engine; false once the window was closed.
    virtual bool pumpEvents() { return true; }
    // Draws the current world and presents it (nothing when not drawing).
    virtual void drawFrame() {}
    // The engine's draw hook: draws the frame if anyone will see its pixels. A window shows
    // every frame; offscreen nobody looks unless asked, so only the first frame (what it draws
    // goes to the art cache for the next start) and the frames a capture waits for are drawn,
    // and `capture` draws the world afresh for a screenshot. True when it drew.
    bool drawFrameIfSeen();
    // Every frame drawn is seen, so every frame is drawn.
    virtual bool showsEveryFrame() const { return false; }
    // The current world as shown, overlays included (empty when not drawing).
    virtual Image capture() { return {}; }
    // Sleeps until the next frame is due (never headless).
    virtual void waitForNextFrame() {}
    virtual Renderer* renderer() { return nullptr; }
    // The picture the window shows in the title bar and the task switcher, painted by `paint`
    // only where there is a window to show it.
    virtual void setIcon(const std::function<Image()>&) {}
    // A sound card plays, or may yet (it is still opening): without one, clips are never
    // heard, only timed, and nothing needs their samples.
    virtual bool hasSound() const { return false; }
    // Closing would wait on the sound system (a mixer still loading, a device to shut down):
    // once everything worth keeping is written, the process may end without closing this.
    virtual bool slowToClose() const { return false; }

private:
    bool drawnOnce_ = false;
};

}  // namespace eng
