// SPDX-License-Identifier: MIT
#pragma once
// What the game can ask of the app and the screen: identifier, closing, frame pacing, sleep.
#include <string>

namespace eng {

struct Application {
    static inline std::string identifier = "com.orlix.ludosnakes";
    static inline std::string version = "1.0.0";
    // Frame pacing: -1 lets the platform choose (the window's refresh, else 60 fps).
    static inline int targetFrameRate = -1;
    static inline int vSyncCount = 0;
    // Screen sleep time-out in seconds; kNeverSleep keeps the screen awake.
    static constexpr int kNeverSleep = -1;
    static inline int sleepTimeout = -2;  // -2: the system's setting
    // Asks the platform to close the app after this frame (a normal close).
    static void quit();
    static inline bool quitRequested = false;
    // Back to a new run's values (a fresh world).
    static void reset();
};

}  // namespace eng
