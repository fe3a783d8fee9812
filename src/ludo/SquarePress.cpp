// SPDX-License-Identifier: MIT
#include "SquarePress.h"
#include <cmath>
#include "GameManager.h"
#include "LudoComputer.h"
#include "platform/core/Engine.h"
#include "platform/input/Button.h"
#include "platform/input/Pointer.h"
#include "platform/render/Screen.h"
#include "platform/render/UI.h"
#include "settings/SavedSettings.h"

using namespace ludo;

int SquarePress::offeredAt(eng::Vec2 world) const {
    if (!game || saved::PopON.held() || (computer && computer->playsNow())) return -1;
    const int c = colourOfTurn(game->playTurn);
    if (c < 0) return -1;
    const auto& path = game->PathBlocks[c];
    for (int k = c * kTokensPerColour; k < (c + 1) * kTokensPerColour; ++k) {
        const int s = game->Steps[k];
        if (s <= 0 || s > int(path.size()) || !game->BTN[k] || !game->BTN[k]->accepts()) continue;
        const eng::Vec3 at = path[size_t(s - 1)]->position();
        if (std::fabs(world.x - at.x) <= cell / 2 && std::fabs(world.y - at.y) <= cell / 2) return k;
    }
    return -1;
}

void SquarePress::lateUpdate() {
    for (const eng::PointerEvent& e : eng::engine().input.frameEvents()) {
        // The interface over the board (a panel, a button) keeps its presses.
        const eng::GameObject* hit = eng::Pointer::hitTest(e.screen);
        if (e.targetId || (hit && eng::Canvas::of(*hit))) {
            downOn_ = -1;
            continue;
        }
        const eng::Vec3 w = eng::Screen::screenToWorld(e.screen);
        const int k = offeredAt({w.x, w.y});
        if (e.down) {
            downOn_ = k;
        } else {
            // Down and up on the same square, and no token of it moved by its own button.
            if (k >= 0 && k == downOn_) game->move(k);
            downOn_ = -1;
        }
    }
}
