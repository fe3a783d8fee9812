// SPDX-License-Identifier: MIT
#pragma once
// The game's icon: the desktop's launcher picture and the window's own. Drawn in code like the
// rest of the art, at any square size.
#include "platform/render/Image.h"

namespace frontend {

eng::Image appIcon(int size);

// The sizes installed into the desktop's icon theme (the `hicolor` folders).
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace frontend
