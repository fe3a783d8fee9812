// SPDX-License-Identifier: MIT
#include "WindowBackend.h"
#include "../audio/AudioSource.h"
#include "../audio/RecordingDevice.h"
#include "../core/Application.h"
#include "../core/Engine.h"
#include "../core/Log.h"
#include "../render/Screen.h"
#include "MixerDevice.h"

namespace eng {

std::unique_ptr<Backend> WindowBackend::open(int width, int height, bool fullscreen) {
    // An offscreen run earlier in the process may have pointed these at the software path.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowBackend> b(new WindowBackend());
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    b->window_ =
        SDL_CreateWindow("Ludo & Snakes", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!b->window_) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return nullptr;  // the destructor undoes the video start
    }
    SDL_SetWindowMinimumSize(b->window_, 200, 320);
    b->vsync_ = Application::vSyncCount;
    Uint32 vs = b->vsync_ > 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* r = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | vs);
    if (!r) r = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE | vs);
    if (!r) {
        Log::error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    b->adopt(std::make_unique<SdlRenderDevice>(r));
    b->updateScreenSize();
    return b;
}

void WindowBackend::openSound() {
    // The lambda holds its own reference to the PendingSound block and none to the window, because
    // the task posted below can run after the window is gone.
    soundOpener_ = std::thread([sound = sound_] {
        std::unique_ptr<AudioDevice> mixer = MixerDevice::open();
        if (!mixer) {
            sound->failed = true;
            return;
        }
        std::lock_guard<std::mutex> lock(sound->mutex);
        sound->mixer = std::move(mixer);
        // Installed on the main thread, between frames, like every other service answer.
        Engine::get().post([sound] {
            std::lock_guard<std::mutex> lock(sound->mutex);
            // Empty when the window was destroyed before this task ran: the destructor has dropped
            // the mixer.
            if (!sound->mixer) return;
            // The volume may have been set while sounds went to the recorder, so the mixer gets it
            // before it becomes the current device.
            sound->mixer->setMasterVolume(AudioListener::volume());
            AudioDevice::install(std::move(sound->mixer));
            sound->installed = true;
        });
    });
}

WindowBackend::~WindowBackend() {
    // Joined first: destroying a joinable thread would end the program, and after the join nothing
    // can put a mixer into the block. Closing may therefore wait for the whole opening.
    if (soundOpener_.joinable()) soundOpener_.join();
    {
        std::lock_guard<std::mutex> lock(sound_->mutex);
        sound_->mixer.reset();  // opened but never installed
        if (sound_->installed) AudioDevice::install(std::make_unique<RecordingDevice>());
    }
    // The device belongs to the base class, whose destructor runs after this body, when the window
    // is already destroyed; so it is let go here.
    release();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowBackend::updateScreenSize() {
    if (device_) {
        Screen::width = device_->width();
        Screen::height = device_->height();
    }
}

// Mouse positions come in window points, which differ from pixels on a high-DPI screen: in a
// window 400 points wide with 800 pixels, x = 100 gives 100 * 800 / 400 = 200. A window size of
// zero divides by 1 instead.
Vec2 WindowBackend::toPixels(int x, int y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return {float(x) * float(Screen::width) / float(ww > 0 ? ww : 1),
            float(y) * float(Screen::height) / float(wh > 0 ? wh : 1)};
}

void WindowBackend::setPaused(bool paused) {
    // Minimising can send several pausing events in a row; only the first gets through, so the
    // engine hears of each change once.
    if (paused == paused_) return;
    paused_ = paused;
    AudioDevice::current().pauseAll(paused);
    Engine::get().applicationPause(paused);
}

bool WindowBackend::pumpEvents() {
    updateScreenSize();
    Input& in = Engine::get().input;
    // The game hears where the window ends up once the queue is read: X11 maps a new window as
    // shown, hidden, shown, which is no trip to the background (and came before the first frame).
    bool paused = paused_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: paused = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: paused = false; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: updateScreenSize(); break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    in.queuePointer(e.type == SDL_MOUSEBUTTONDOWN, toPixels(e.button.x, e.button.y));
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const SDL_Keycode sym = e.key.keysym.sym;
                if (sym == SDLK_AC_BACK) {
                    if (e.type == SDL_KEYDOWN && !e.key.repeat) in.queueBack();
                    break;
                }
                const bool down = e.type == SDL_KEYDOWN;
                const std::optional<Key> key = keyNamed(sym == SDLK_KP_ENTER ? "Return" : SDL_GetKeyName(sym));
                if (!key) break;
                // A held key moves on as the system repeats it (Tab along a row, Backspace along a
                // name); one that presses or goes back acts once.
                const bool moves = *key == Key::Tab || *key == Key::Left || *key == Key::Right || *key == Key::Up ||
                                   *key == Key::Down || (*key == Key::Backspace && in.textWanted);
                if (e.key.repeat && !moves) break;
                in.queueKey({*key, down, (e.key.keysym.mod & KMOD_SHIFT) != 0});
                if (*key == Key::F11 && down) {
                    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                }
                break;
            }
            case SDL_TEXTINPUT: in.queueText(e.text.text); break;
            default: break;
        }
    }
    setPaused(paused);
    return !closed_;
}

void WindowBackend::drawFrame() {
    if (Application::vSyncCount != vsync_) {
        vsync_ = Application::vSyncCount;
        SDL_RenderSetVSync(device_->sdl(), vsync_ > 0);
    }
    SdlBackend::drawFrame();
    // Only once the first frame is up: while the sound thread loads the mixer's libraries, the
    // dynamic loader holds a lock that every new thread (the services start some) waits for.
    if (!soundOpened_) {
        soundOpened_ = true;
        openSound();
    }
}

void WindowBackend::waitForNextFrame() {
    pacer_.wait(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void WindowBackend::setIcon(const std::function<Image()>& paint) {
    if (!window_) return;
    const Image icon = paint();
    if (icon.empty()) return;
    // The surface borrows the icon's pixels, so the icon must outlive it. A row takes four bytes a
    // pixel: 64 wide gives a pitch of 256.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width,
                                                        icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);  // SDL keeps its own copy
    SDL_FreeSurface(s);
}

}  // namespace eng
