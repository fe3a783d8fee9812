// SPDX-License-Identifier: MIT
#include "Program.h"
#include <algorithm>

namespace eng {

// One Program, made at the first get, remembers installed names; reset keeps them, so install
// still answers false for them afterwards.
Program& Program::get() {
    static Program p;
    return p;
}

bool Program::install(const std::string& what) {
    if (std::find(installed_.begin(), installed_.end(), what) != installed_.end()) return false;
    installed_.push_back(what);
    return true;
}

void Program::reset() {
    scenes.clear();
    statics.clear();
    for (auto& fn : programReset) fn();
}

}  // namespace eng
