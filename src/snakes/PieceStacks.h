// SPDX-License-Identifier: MIT
#pragma once
// How the pieces are drawn, on top of where they are: pieces resting on one square share it
// inside its borders (smaller, each visible), and a piece that climbs a ladder or slides down
// a snake is seen travelling there. Drawing only: the pieces keep the places the match gives.
#include "platform/core/Component.h"
#include "platform/render/DrawnStack.h"

class GameManagerSnake;

class PieceStacks : public eng::Behaviour<PieceStacks> {
    COMPONENT(PieceStacks)
public:
    GameManagerSnake* gm = nullptr;
    float cell = 0.42f;  // a square's width, world units
    FIELDS(gm, cell)

    void lateUpdate() override;

private:
    eng::DrawnStack stack_;
};
