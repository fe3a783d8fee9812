// SPDX-License-Identifier: MIT
#include "FramePacer.h"
#include <algorithm>
#include <thread>
#include "../core/Application.h"

namespace eng {

int FramePacer::rate(int targetFrameRate, bool hidden) {
    int r = targetFrameRate > 0 ? targetFrameRate : kDefaultRate;
    return hidden ? std::min(r, kHiddenRate) : r;
}

void FramePacer::wait(bool hidden) {
    auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / rate(Application::targetFrameRate, hidden)));
    auto now = Clock::now();
    // A frame that ran long (or the first one) restarts the schedule instead of racing to catch up.
    if (due_ == Clock::time_point{} || now - due_ > period) due_ = now;
    due_ += period;
    std::this_thread::sleep_until(due_);
}

}  // namespace eng
