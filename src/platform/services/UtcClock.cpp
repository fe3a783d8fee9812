// SPDX-License-Identifier: MIT
#include "UtcClock.h"
#include <chrono>

namespace eng {

// Adds a shared, adjustable offset to the system clock, so time can be moved on without waiting.
double UtcClock::now() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count() + offset_;
}

void UtcClock::advance(double seconds) { offset_ += seconds; }
void UtcClock::reset() { offset_ = 0; }

}  // namespace eng
