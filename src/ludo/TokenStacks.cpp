// SPDX-License-Identifier: MIT
#include "TokenStacks.h"
#include <array>
#include <cmath>
#include <numbers>
#include <vector>
#include "GameManager.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"

namespace {
bool samePlace(eng::Vec3 a, eng::Vec3 b) { return (a - b).sqrMagnitude() < 1e-4f; }
}  // namespace

TokenStacks::Read TokenStacks::read() const {
    Read r;
    r.gm = gm;
    r.dt = float(eng::engine().clock.deltaTime);
    r.cell = cell;
    r.hop = hop;
    r.tweens = eng::Tween::changes();
    for (int k = 0; k < ludo::kTokens; ++k) {
        const eng::GameObject* t = gm->token[k];
        if (!t || !t->activeInHierarchy()) continue;
        r.token[size_t(k)] = t->world().stamp;
        r.steps[size_t(k)] = gm->Steps[k];
    }
    for (int c = 0; c < ludo::kColours; ++c)
        if (!gm->PathBlocks[c].empty()) r.house[size_t(c)] = gm->PathBlocks[c].back()->world().stamp;
    return r;
}

void TokenStacks::lateUpdate() {
    if (!gm) return;
    const eng::GameObject::TransformsHeld held;  // only the drawn offsets and scales change here
    const Read now = read();
    if (settled_ && now == lastRead_) return;
    lastRead_ = now;
    bool changed = false;
    const float dt = now.dt;
    // The middle of the four houses: each house triangle points at it.
    eng::Vec3 middle;
    for (int c = 0; c < ludo::kColours; ++c)
        if (!gm->PathBlocks[c].empty()) middle = middle + gm->PathBlocks[c].back()->position() * 0.25f;

    // Each token's place read once: a place is a walk up the parent chain, and every resting
    // token is compared with every other.
    std::array<eng::Vec3, ludo::kTokens> place;
    std::array<int, ludo::kTokens> resting{};
    int restingCount = 0;
    for (int k = 0; k < ludo::kTokens; ++k) {
        eng::GameObject* t = gm->token[k];
        if (!now.token[size_t(k)]) continue;
        const eng::Vec3 at = place[k] = t->position();
        if (eng::Tween::running(*t)) {
            travelled_[k] += std::sqrt((at - last_[k]).sqrMagnitude());
            const float up = hop * std::fabs(std::sin(std::numbers::pi_v<float> * travelled_[k] / cell));
            changed |= stack_.settle(*t, {}, 1, dt, {0, up, 0});
        } else {
            travelled_[k] = 0;
            resting[size_t(restingCount++)] = k;
        }
        last_[k] = at;
    }

    // How many resting tokens share each one's square, and its place among them.
    std::array<int, ludo::kTokens> sharing{}, before{};
    for (int a = 0; a < restingCount; ++a)
        for (int b = a + 1; b < restingCount; ++b)
            if (samePlace(place[size_t(resting[size_t(a)])], place[size_t(resting[size_t(b)])])) {
                ++sharing[size_t(resting[size_t(a)])];
                ++sharing[size_t(resting[size_t(b)])];
                ++before[size_t(resting[size_t(b)])];
            }

    for (int r = 0; r < restingCount; ++r) {
        const int k = resting[size_t(r)];
        eng::GameObject& t = *gm->token[k];
        const int c = ludo::colourOf(k);
        const auto& path = gm->PathBlocks[c];
        if (!path.empty() && gm->Steps[k] == int(path.size())) {
            // In the house: four places in a row across the triangle, one per numeral.
            eng::Vec3 in = path.back()->position() - middle;
            eng::Vec3 across{-in.y, in.x, 0};
            const float len = std::sqrt(across.sqrMagnitude());
            if (len > 0) across = across * (1 / len);
            changed |= stack_.settle(t, across * ((float(k % 4) - 1.5f) * cell * 0.46f), 0.42f, dt);
            continue;
        }
        const int n = sharing[size_t(k)] + 1;
        changed |= stack_.settle(t, eng::stackSpot(before[size_t(k)], n) * cell, eng::stackScale(n), dt);
    }
    settled_ = !changed;
}
