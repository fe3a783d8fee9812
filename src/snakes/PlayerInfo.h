// SPDX-License-Identifier: MIT
#pragma once
// A Snakes & Ladders piece: walks square by square to where the die sends it, hands the turn
// on when it comes to rest, climbs ladders and slides down snakes, and glides to the podium.
// Its own renderer shows the seat's character; its first child's renderer the background.
#include <string>
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"

class GameManagerSnake;

class PlayerInfo : public eng::Behaviour<PlayerInfo> {
    COMPONENT(PlayerInfo)
public:
    int exPlayerPos = 0;   // squares reached by the walk so far
    int PlayerPos = 0;     // the piece's square: 0 start place, 1 to N the path
    int playerNumber = 0;  // the seat; equals the piece's index in GameManagerSnake::Players
    bool finish = false;
    bool isAi = false;  // filled by the setup
    eng::GameObject* _starObj = nullptr;
    eng::TextMesh* txtLabel = nullptr;
    eng::GameObject* seatBadge = nullptr;  // the seat's number, worn until the piece finishes

    // The seat's label (P1 ... P8), or the name its person typed.
    std::string name() const;
    std::string label() const { return "P" + std::to_string(playerNumber + 1); }
    int PlayerRate() const { return playerRate; }
    void PlayerRate(int value);

    void NextMove();
    void Ladders(int Pos);
    void Snakes(int Pos);
    void sort();
    void SetEndPos();
    void EndAnim();
    void CreateStar();
    // Reaching the goal: finish flag, rank, the finish sound, 3 to 5 stars.
    void Finish();
    // The stars this seat's finish hands out, from the seat's own stream.
    int drawFinishStars() { return stars_.range(3, 6); }
    // Standing on its square: not walking, not sliding.
    bool atRest() const { return !resetTime && exPlayerPos == PlayerPos; }

    void start() override;
    void lateUpdate() override;

private:
    void jump(int Pos, bool snake);

    int playerRate = 0;
    GameManagerSnake* gm = nullptr;
    eng::Vec3 firstPos, newPos;
    float startTime = 0;
    float speed = 5;
    float _secSpeed = 1;
    eng::Vec3 _basePos;
    bool resetTime = false;

    eng::Random stars_;  // drawn per seat when the piece starts

public:
    void inspect(eng::Fields& f) const override;  // defined where both classes are complete
    OPS(NextMove, sort, SetEndPos, EndAnim, CreateStar)
};
