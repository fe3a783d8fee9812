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
    eng::DrawnStack stack_;
    std::array<float, ludo::kTokens> travelled_{};  // along the current move
    std::array<eng::Vec3, ludo::kTokens> last_{};
};
