// SPDX-License-Identifier: MIT
#pragma once
// The app's data folder: saved settings, analytics, the screenshot file. One process owns it at a time.
#include <string>

namespace eng {

class DataFolder {
public:
    // Uses `path` from now on (the --data-dir flag); an empty path goes back to the default.
    static void set(const std::string& path);
    // The folder, ending in '/', created if missing. Default: $XDG_DATA_HOME/ludo-snakes/, else
    // $HOME/.local/share/ludo-snakes/.
    static std::string path();
    // Takes the folder for this process (an exclusive flock held until unlock() or exit). False, with
    // a message for the player in `error`, when another process holds it or the lock cannot be made.
    static bool lock(std::string& error);
    static void unlock();
};

}  // namespace eng
