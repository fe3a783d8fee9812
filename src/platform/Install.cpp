// SPDX-License-Identifier: MIT
#include "Install.h"
#include "platform/core/Program.h"
#include "platform/input/InputPhases.h"
#include "platform/render/Sprite.h"
#include "platform/services/Services.h"

namespace eng {

// Runs the input and service installers on every call, but registers the painted-sprite reset only
// when install("sprites") returns true.
void installPlatform() {
    installInput();
    Services::install();
    if (Program::get().install("sprites")) Program::get().programReset.push_back(Sprites::forgetPainted);
}

}  // namespace eng
