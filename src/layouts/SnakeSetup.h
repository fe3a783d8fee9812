// SPDX-License-Identifier: MIT
#pragma once
// The setup pages of the "GAME_Snake" screen (seat page, board page, not-enough-stars panel),
// added by the screen's layout next to the match it hands over to.
#include <array>

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace layouts {

// The match objects the setup fills and starts.
struct SnakeMatch {
    eng::GameObject* gameManager = nullptr;           // the match root, off until the setup starts the match
    std::array<eng::GameObject*, 8> PlayersPieces{};  // seat order; each carries a PlayerInfo
    std::array<eng::SpriteRenderer*, 8> PlayersPiecesBackGround{};  // each piece's background picture
    eng::SpriteRenderer* boardSp = nullptr;                         // the match's board picture
};

void buildSnakeSetup(const SnakeMatch& match);

}  // namespace layouts
