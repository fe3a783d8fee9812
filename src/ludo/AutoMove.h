// SPDX-License-Identifier: MIT
#pragma once
// The "auto-move" option of a person's Ludo colour: a roll that leaves exactly one move (tokens
// of the colour on one square are one move) plays it a short beat after the offer, by the same
// operation the token's press calls. Off, it does nothing; the computer colours choose their own.
#include "platform/core/Component.h"

class GameManager;
class LudoComputer;

class AutoMove : public eng::Behaviour<AutoMove> {
    COMPONENT(AutoMove)
public:
    GameManager* game = nullptr;             // filled by the layout
    const LudoComputer* computer = nullptr;  // filled by the layout
    float beat = 0.35f;                      // from the offer to the move
    FIELDS(game, beat)
    OPS(Play)

    void start() override;
    void update() override;
    void Play();

    // The one token whose move the roll leaves, or -1 (none, several, not a person's turn).
    int onlyMove() const;

private:
    bool on_ = false;
};
