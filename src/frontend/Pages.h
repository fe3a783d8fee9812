// SPDX-License-Identifier: MIT
#pragma once
// Rows of panels of which one shows at a time, paged with arrows that wrap around.
#include <vector>

namespace eng {
class GameObject;
}

namespace frontend {

// `value` brought into 0 .. count-1: past the end is the first, below 0 the last.
int wrapIndex(int value, int count);
// Hides every page, then shows page `index`.
void showOnly(const std::vector<eng::GameObject*>& pages, int index);

}  // namespace frontend
