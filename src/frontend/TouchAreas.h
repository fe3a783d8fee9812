// SPDX-License-Identifier: MIT
#pragma once
// Switches the touch areas of every object that is on right now, so a panel opened afterwards
// is the only thing that takes the finger.
namespace frontend {

void enableActiveTouchAreas(bool on);

}  // namespace frontend
