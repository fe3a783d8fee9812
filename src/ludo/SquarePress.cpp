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

int SquarePress::offeredAt(eng::Vec2 screen) const {
    if (!game || saved::PopON.held() || (computer && computer->playsNow())) return -1;
    const int c = colourOfTurn(game->playTurn);
    if (c < 0) return -1;
    const eng::Vec3 world = eng::Screen::screenToWorld(screen);
    // A finger's reach around a token where it is drawn, however small a shared square draws
    // it: 40 x 40 pixels of the 540 x 864 screen.
    const float reach = kReachPixels / 2 * eng::Screen::canvasScale();
    const auto& path = game->PathBlocks[c];
    int nearest = -1;
    float best = 0;
    for (int k = c * kTokensPerColour; k < (c + 1) * kTokensPerColour; ++k) {
        if (!game->BTN[k] || !game->BTN[k]->accepts() || !game->token[k]) continue;
        const eng::Vec2 drawn = eng::Pointer::screenCentre(*game->token[k]);
        const float dx = screen.x - drawn.x, dy = screen.y - drawn.y;
        bool reached = std::fabs(dx) <= reach && std::fabs(dy) <= reach;
        if (const int s = game->Steps[k]; s > 0 && s <= int(path.size())) {
            const eng::Vec3 at = path[size_t(s - 1)]->position();
            reached = reached || (std::fabs(world.x - at.x) <= cell / 2 && std::fabs(world.y - at.y) <= cell / 2);
        }
        const float d = std::hypot(dx, dy);
        if (reached && (nearest < 0 || d < best)) nearest = k, best = d;
    }
    return nearest;
}

void SquarePress::lateUpdate() {
    for (const eng::PointerEvent& e : eng::engine().input.frameEvents()) {
        // The interface over the board (a panel, a button) keeps its presses.
        const eng::GameObject* hit = eng::Pointer::hitTest(e.screen);
        if (e.targetId || (hit && eng::Canvas::of(*hit))) {
            downOn_ = -1;
            continue;
        }
        const int k = offeredAt(e.screen);
        if (e.down) {
            downOn_ = k;
        } else {
            // Down and up on the same square, and no token of it moved by its own button.
            if (k >= 0 && k == downOn_) game->move(k);
            downOn_ = -1;
        }
    }
}
