// SPDX-License-Identifier: MIT
#include "Pages.h"
#include "platform/core/GameObject.h"

namespace frontend {

// Steps a page index round its row and switches the row to that page. The wrap is no modulo: with
// count 4, both 4 and 6 give 0.
int wrapIndex(int value, int count) {
    if (value >= count) return 0;
    if (value < 0) return count - 1;
    return value;
}

void showOnly(const std::vector<eng::GameObject*>& pages, int index) {
    for (eng::GameObject* p : pages)
        if (p) p->setActive(false);
    // An index outside the row, or a null page, leaves them all hidden.
    if (index >= 0 && size_t(index) < pages.size() && pages[size_t(index)]) pages[size_t(index)]->setActive(true);
}

}  // namespace frontend
