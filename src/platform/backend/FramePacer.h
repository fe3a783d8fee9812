// SPDX-License-Identifier: MIT
#pragma once
// Keeps the window's frame loop at the game's target frame rate (60 when it leaves it to the
// platform), and at a trickle while the window cannot be seen.
#include <chrono>

namespace eng {

class FramePacer {
public:
    static constexpr int kDefaultRate = 60;
    static constexpr int kHiddenRate = 10;
    // Sleeps until the next frame is due; `hidden` caps the rate so nothing spins.
    void wait(bool hidden);
    static int rate(int targetFrameRate, bool hidden);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point due_{};
};

}  // namespace eng
