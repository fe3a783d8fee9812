// SPDX-License-Identifier: MIT
#pragma once
// A person's press anywhere on a square of the track where offered tokens of the colour to play
// stand, or within a finger's reach of one, moves the nearest of them, whatever else is drawn
// there: tokens sharing a square are drawn small, and a press between them, or on an opponent's
// token beside them, would otherwise miss.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class GameManager;
class LudoComputer;

class SquarePress : public eng::Behaviour<SquarePress> {
    COMPONENT(SquarePress)
public:
    GameManager* game = nullptr;               // filled by the layout
    const LudoComputer* computer = nullptr;    // filled by the layout
    float cell = 0.4f;                         // a square's width, world units
    static constexpr float kReachPixels = 40;  // reference pixels a finger covers
    FIELDS(game, cell)

    // After the buttons have had the frame's presses: a token's own press has moved it already.
    void lateUpdate() override;

    // The offered token nearest the window point among those on the square under it or within
    // reach of it, or -1.
    int offeredAt(eng::Vec2 screen) const;

private:
    int downOn_ = -1;  // the token the finger went down over
};
