// SPDX-License-Identifier: MIT
#pragma once
// How the tokens are drawn, on top of where they are: tokens sharing a square fan out inside
// it (smaller, each visible and pressable), finished tokens sit side by side in their house
// triangle so the count shows, a moving token hops once per square, and a captured token is
// seen going back to its yard. Drawing only: positions and overlaps are the match's own.
#include <array>
#include "Families.h"
#include "platform/core/Component.h"
#include "platform/render/DrawnStack.h"

class GameManager;

class TokenStacks : public eng::Behaviour<TokenStacks> {
    COMPONENT(TokenStacks)
public:
    GameManager* gm = nullptr;
    float cell = 0.4f;  // a square's width, world units
    float hop = 0.12f;  // a hop's height over one square
    FIELDS(gm, cell, hop)

    void lateUpdate() override;

private:
    // What a pass reads, in short. When it is what the last pass read and that pass changed
    // nothing, the pictures have settled and this pass would change nothing either.
    struct Read {
        const GameManager* gm = nullptr;
        float dt = 0, cell = 0, hop = 0;
        uint64_t tweens = 0;                          // which tokens move can change only with it
        std::array<uint64_t, ludo::kTokens> token{};  // world stamps, 0 for one switched off
        std::array<int, ludo::kTokens> steps{};
        std::array<uint64_t, ludo::kColours> house{};  // the houses' world stamps
        bool operator==(const Read&) const = default;
    };
    Read read() const;
    Read lastRead_;
    bool settled_ = false;  // the last pass changed nothing

    eng::DrawnStack stack_;
    std::array<float, ludo::kTokens> travelled_{};  // along the current move
    std::array<eng::Vec3, ludo::kTokens> last_{};
};
