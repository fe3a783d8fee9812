// SPDX-License-Identifier: MIT
#include "PieceStacks.h"
#include <vector>
#include "GameManagerSnake.h"
#include "PlayerInfo.h"
#include "platform/core/Engine.h"

void PieceStacks::lateUpdate() {
    if (!gm) return;
    const float dt = float(eng::engine().clock.deltaTime);
    std::vector<PlayerInfo*> pieces;
    for (PlayerInfo* p : gm->Players)
        if (p && p->gameObject().activeInHierarchy()) pieces.push_back(p);
    auto sharing = [&](const PlayerInfo& p) {
        // On the podium every piece stands alone; on the board the start places are apart.
        return !gm->Win && p.atRest() && p.PlayerPos >= 1 && p.PlayerPos <= gm->squareCount();
    };
    for (PlayerInfo* p : pieces) {
        if (!sharing(*p)) {
            stack_.settle(p->gameObject(), {}, 1, dt);
            continue;
        }
        int n = 0, i = 0;
        for (PlayerInfo* other : pieces) {
            if (!sharing(*other) || other->PlayerPos != p->PlayerPos) continue;
            if (other == p) i = n;
            ++n;
        }
        // The pieces' own places spread sideways (and past the square's edges when several
        // share it); drawn, they keep to the square.
        const eng::Vec3 anchor = gm->Roads[size_t(p->PlayerPos - 1)]->position();
        const eng::Vec3 spot = anchor + eng::stackSpot(i, n) * cell;
        stack_.settle(p->gameObject(), n > 1 ? spot - p->gameObject().position() : eng::Vec3{}, eng::stackScale(n), dt);
    }
}
