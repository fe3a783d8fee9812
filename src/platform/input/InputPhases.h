// SPDX-License-Identifier: MIT
#pragma once
// Puts input into the frame: the pointer right after the input is handed over, overlaps after
// the late per-frame steps, and a button's press tint into the drawing of its image. A program
// without this call gets no taps, overlaps or resets.
namespace eng {

void installInput();

}  // namespace eng
