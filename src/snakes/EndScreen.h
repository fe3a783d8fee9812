// SPDX-License-Identifier: MIT
#pragma once
// The end of a Snakes & Ladders match as the players see it, set up when the game-over panel
// opens: the winner named by its seat label (P1 ... P8) beside its character on the turn card,
// a podium place only for each seat that played, and the whole board dimmed under the pieces.
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class GameManagerSnake;
namespace eng {
class UIText;
}

class EndScreen : public eng::Behaviour<EndScreen> {
    COMPONENT(EndScreen)
public:
    GameManagerSnake* gm = nullptr;
    eng::UIText* caption = nullptr;
    std::vector<eng::GameObject*> podium;  // the places of ranks 1 to 8
    eng::GameObject* shade = nullptr;      // drawn over the board, under the pieces
    FIELDS(gm, caption, podium, shade)

    void onEnable() override;
    void onDisable() override;

private:
    int captionSize_ = 0;  // the layout's, for names that fit
};
