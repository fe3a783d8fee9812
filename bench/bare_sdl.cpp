// SPDX-License-Identifier: MIT
// The floor for start-up and memory: SDL alone opens the same window (--window) or offscreen
// surface (default), clears, presents, reads one pixel back and exits, printing its figures.
#include <SDL.h>
#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstring>

// Runs one straight path: pick a drawing target, attach a renderer, draw a single frame, tear
// everything down, then report. Either branch leaves its renderer in r and its target in w or s,
// so the drawing code is shared. The clock starts on entry and stops after SDL_Quit, so teardown
// counts too.
int main(int argc, char** argv) {
    auto t0 = std::chrono::steady_clock::now();
    bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    SDL_Window* w = nullptr;
    SDL_Surface* s = nullptr;
    SDL_Renderer* r = nullptr;
    if (window) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
        w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 864,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // The renderer the game asks for: accelerated, else software.
        r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (w && !r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    } else {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        s = SDL_CreateRGBSurfaceWithFormat(0, 540, 864, 32, SDL_PIXELFORMAT_ARGB8888);
        r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    }
    // One test covers both branches: when the window or surface could not be made, r was left null
    // as well.
    if (!r) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_SetRenderDrawColor(r, 18, 23, 41, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    Uint32 pixel = 0;
    SDL_Rect one{270, 432, 1, 1};
    // The centre of 540 by 864; the pitch of 4 is one ARGB pixel. Offscreen, the clear colour 18,
    // 23, 41 reads back as 0xFF121729.
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    // The renderer goes before the window or surface it draws to.
    SDL_DestroyRenderer(r);
    if (w) SDL_DestroyWindow(w);
    if (s) SDL_FreeSurface(s);
    SDL_Quit();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("bare_sdl %s: %.1f ms open-to-exit, peak RSS %ld KiB, pixel 0x%08X\n", window ? "window" : "offscreen",
                ms, u.ru_maxrss, pixel);
    return 0;
}
