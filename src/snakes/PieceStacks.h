// SPDX-License-Identifier: MIT
#pragma once
// How the pieces are drawn, on top of where they are: pieces resting on one square share it
// inside its borders (smaller, each visible), and a piece that climbs a ladder or slides down
// a snake is seen travelling there. Drawing only: the pieces keep the places the match gives.
#include <cstdint>
#include <vector>
#include "platform/core/Component.h"
#include "platform/render/DrawnStack.h"

class GameManagerSnake;
class PlayerInfo;

class PieceStacks : public eng::Behaviour<PieceStacks> {
    COMPONENT(PieceStacks)
public:
    GameManagerSnake* gm = nullptr;
    float cell = 0.42f;  // a square's width, world units
    FIELDS(gm, cell)

    void lateUpdate() override;

private:
    // What a piece's pass reads, in short. When it is what its last pass read and that pass
    // changed nothing, its picture has settled and this pass would change nothing either.
    struct Read {
        const PlayerInfo* piece = nullptr;
        uint64_t stamp = 0;   // the piece's world stamp
        uint64_t square = 0;  // the world stamp of the square it shares, 0 when it stands alone
        int i = 0, n = 0;     // its place among those sharing the square
        float dt = 0, cell = 0;
        bool operator==(const Read&) const = default;
    };
    struct Seen {
        Read read;
        bool settled = false;
    };
    std::vector<Seen> seen_;    // by the piece's place in the match's list
    std::vector<int> squares_;  // this pass's (-1: switched off), kept to spare an allocation per frame
    eng::DrawnStack stack_;
};
