// SPDX-License-Identifier: MIT
#pragma once
// Overlap events: once each time two touch areas that watch for overlaps begin to overlap.
namespace eng {

class Overlaps {
public:
    static void check();
    static void reset();
    // Tests every pair every frame instead of the broad phase: the plain statement of the
    // rule, kept so that a test can compare the two over whole matches.
    static inline bool testEveryPair = false;
};

}  // namespace eng
