// SPDX-License-Identifier: MIT
#include "Coverage.h"
#include <algorithm>

namespace eng {

// Scans each row into runs of solid or partly clear columns and records where every row's runs
// start; a fully solid picture gets neither list. The second method tests a finished coverage
// against that same layout.
Coverage Coverage::of(const uint32_t* pixels, int width, int height) {
    Coverage c;
    const size_t count = size_t(width) * size_t(height);
    c.opaque = std::all_of(pixels, pixels + count, [](uint32_t p) { return p >= 0xFF000000u; });
    if (c.opaque) return c;
    c.rowRuns.assign(size_t(height) + 1, 0);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + size_t(y) * size_t(width);
        for (int x = 0; x < width;) {
            const uint32_t a = row[x] >> 24;
            const int from = x;
            // Each kind scanned by a loop of its own: a large picture reads every pixel.
            if (a == 0) {
                while (x < width && row[x] < 0x01000000u) ++x;
                // Clear pixels get no run, so a gap between runs means clear.
                continue;
            }
            if (a == 255) {
                while (x < width && row[x] >= 0xFF000000u) ++x;
            } else {
                while (x < width && row[x] - 0x01000000u < 0xFE000000u) ++x;  // alpha 1 to 254
            }
            // Alphas 0, 255, 255, 128 give {1, 3, 1}, then {3, 4, 0}.
            c.runs.push_back({from, x, a == 255 ? 1 : 0});
        }
        // One row's end is the next one's start; a wholly clear row repeats the index.
        c.rowRuns[size_t(y) + 1] = uint32_t(c.runs.size());
    }
    return c;
}

bool Coverage::fits(int width, int height) const {
    if (opaque) return runs.empty() && rowRuns.empty();
    if (rowRuns.size() != size_t(height) + 1 || rowRuns.front() != 0 || rowRuns.back() != runs.size()) return false;
    for (size_t y = 0; y + 1 < rowRuns.size(); ++y) {
        if (rowRuns[y] > rowRuns[y + 1]) return false;
        int last = 0;
        for (uint32_t i = rowRuns[y]; i < rowRuns[y + 1]; ++i) {
            const Run& r = runs[i];
            // Runs may touch, as solid beside partly clear does, but not overlap; last starting at
            // 0 also rejects a negative from.
            if (r.from < last || r.to <= r.from || r.to > width || (r.solid != 0 && r.solid != 1)) return false;
            last = r.to;
        }
    }
    return true;
}

}  // namespace eng
