// SPDX-License-Identifier: MIT
#pragma once
// Which pixels of a picture are clear, solid or partly clear, row by row: what a blit skips,
// copies and mixes. Worked out once per picture (the build does it for the art it ships).
#include <cstdint>
#include <vector>

namespace eng {

struct Coverage {
    // Columns [from, to) of one row, all solid (1) or all partly clear (0). Plain ints, so a
    // run has no padding and is stored as it is.
    struct Run {
        int32_t from, to, solid;
    };
    bool opaque = false;            // every pixel solid: no runs
    std::vector<Run> runs;          // row by row
    std::vector<uint32_t> rowRuns;  // row y's runs: [rowRuns[y], rowRuns[y + 1]); empty when opaque

    // Of `width` x `height` pixels, 0xAARRGGBB, row-major.
    static Coverage of(const uint32_t* pixels, int width, int height);
    // Whether a coverage read from outside fits a picture of that size: the blit trusts it.
    bool fits(int width, int height) const;
};

}  // namespace eng
