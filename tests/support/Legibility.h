// SPDX-License-Identifier: MIT
#pragma once
// How legible each label of the current screen is: its colour against the pixels actually drawn
// behind it, found by drawing the screen with and without the label.
#include <string>
#include <vector>
#include "platform/backend/Backend.h"

namespace testing_support {

struct LabelReading {
    std::string path, text;
    float pixels = 0;     // the em it is drawn at, in window pixels
    double ratio = 0;     // met by nine in ten of the pixels it covers
    double needed = 4.5;  // 3 for large text (24 px or more)
};

// Every label drawn on the screen now (at least a few pixels of it visible).
std::vector<LabelReading> readLabels(eng::Backend& backend);

}  // namespace testing_support
