#pragma once
// Overlap events: once each time two touch areas that watch for overlaps begin to overlap.
namespace eng {

class Overlaps {
public:
    static void check();
    static void reset();
};

}  // namespace eng
