// SPDX-License-Identifier: MIT
#pragma once
// The program: command line → data folder → saved settings → seed → content → backend →
// first scene → the frame loop (or the automation driver) → a normal close.
namespace app {

int run(int argc, const char* const* argv);

}  // namespace app
