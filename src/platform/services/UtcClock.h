// SPDX-License-Identifier: MIT
#pragma once
// Wall-clock time in universal time, for what must expire by the calendar rather than by the
// game clock (a loaded app-open ad is good for four hours). Tests and automation move it on.
namespace eng {

class UtcClock {
public:
    // Seconds since 1970-01-01 00:00 UTC, plus whatever `advance` has added.
    static double now();
    static void advance(double seconds);
    static void reset();  // back to the real time

private:
    static inline double offset_ = 0;
};

}  // namespace eng
