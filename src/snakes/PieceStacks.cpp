// SPDX-License-Identifier: MIT
#include "PieceStacks.h"
#include "GameManagerSnake.h"
#include "PlayerInfo.h"
#include "platform/core/Engine.h"

void PieceStacks::lateUpdate() {
    if (!gm) return;
    const eng::GameObject::TransformsHeld held;  // only the drawn offsets and scales change here
    const float dt = float(eng::engine().clock.deltaTime);
    const size_t count = gm->Players.size();
    seen_.resize(count);
    // Each piece's square while it rests on one to share, else 0: on the podium every piece
    // stands alone, and on the board the start places are apart.
    squares_.assign(count, 0);
    for (size_t k = 0; k < count; ++k) {
        const PlayerInfo* p = gm->Players[k];
        if (!p || !p->gameObject().activeInHierarchy())
            squares_[k] = -1;
        else if (!gm->Win && p->atRest() && p->PlayerPos >= 1 && p->PlayerPos <= gm->squareCount())
            squares_[k] = p->PlayerPos;
    }
    for (size_t k = 0; k < count; ++k) {
        if (squares_[k] < 0) continue;
        PlayerInfo* p = gm->Players[k];
        const int square = squares_[k];
        Read now{p, p->gameObject().world().stamp, 0, 0, 1, dt, cell};
        if (square > 0) {
            now.n = 0;
            for (size_t o = 0; o < count; ++o) {
                if (squares_[o] != square) continue;
                if (o == k) now.i = now.n;
                ++now.n;
            }
            now.square = gm->Roads[size_t(square - 1)]->world().stamp;
        }
        Seen& seen = seen_[k];
        if (seen.settled && seen.read == now) continue;
        bool changed;
        if (square == 0) {
            changed = stack_.settle(p->gameObject(), {}, 1, dt);
        } else {
            // The pieces' own places spread sideways (and past the square's edges when several
            // share it); drawn, they keep to the square.
            const eng::Vec3 anchor = gm->Roads[size_t(square - 1)]->position();
            const eng::Vec3 spot = anchor + eng::stackSpot(now.i, now.n) * cell;
            changed = stack_.settle(p->gameObject(), now.n > 1 ? spot - p->gameObject().position() : eng::Vec3{},
                                    eng::stackScale(now.n), dt);
        }
        seen = {now, !changed};
    }
}
