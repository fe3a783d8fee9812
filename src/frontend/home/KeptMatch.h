// SPDX-License-Identifier: MIT
#pragma once
// "Continue match": a match kept when the app was closed, offered on the home screen (the one
// played last of the two games) and on its game's menu, with which game, how many seats and
// how long ago. The press opens that game's screen straight onto the board as it was. Without
// a kept match the button is not there.
#include <optional>
#include <string>
#include "match/SavedMatch.h"
#include "platform/core/Component.h"

namespace eng {
class UIText;
}

class KeptMatch : public eng::Behaviour<KeptMatch> {
    COMPONENT(KeptMatch)
public:
    std::string game;                // "ludo" or "snakes"; empty: whichever was kept last
    eng::UIText* details = nullptr;  // "Ludo · 3 players · 5 min ago"
    FIELDS(game, details)
    OPS(ContinueMatch)

    void start() override;
    void ContinueMatch();

    // The match a screen offers: the game's, or with no game the one kept last.
    static std::optional<match::SavedMatch> offered(const std::string& game);

private:
    std::string offered_;
    int players_ = 0;  // Ludo
};
