// SPDX-License-Identifier: MIT
#pragma once
// The finishing order on a Ludo panel, filled each time the panel opens: one line per place
// (1st, 2nd, 3rd, Last) with the colour's token and name, and on the game-over panel the
// winner named above them. The win panel lists only the colours that have finished.
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class GameManager;
namespace eng {
class UIText;
}

class Standings : public eng::Behaviour<Standings> {
    COMPONENT(Standings)
public:
    GameManager* gm = nullptr;
    eng::UIText* headline = nullptr;     // "Red wins!"; none on the win panel
    std::vector<eng::GameObject*> rows;  // each with the children "Place", "Token" and "Name"
    bool everyone = true;                // the colours still playing too, as last
    FIELDS(gm, headline, rows, everyone)

    void onEnable() override;

private:
    int headlineSize_ = 0, nameSize_ = 0;  // the layout's, for names that fit
};
