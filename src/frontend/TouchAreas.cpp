// SPDX-License-Identifier: MIT
#include "TouchAreas.h"
#include "platform/core/Engine.h"
#include "platform/input/TouchArea.h"

namespace frontend {

// Sets the areas the engine finds at the moment of the call; ones added later keep their own
// state.
void enableActiveTouchAreas(bool on) {
    for (eng::TouchArea* t : eng::engine().findObjectsOfType<eng::TouchArea>()) t->setEnabled(on);
}

}  // namespace frontend
