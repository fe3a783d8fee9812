// SPDX-License-Identifier: MIT
// The match screen's squares lie on the cells the board picture draws, so a token that lands on
// a square sits in the middle of its cell.
#include <cmath>
#include <string>
#include "ludo/Families.h"
#include "ludo/GameManager.h"
#include "ludo/LudoBoard.h"
#include "ludo/MainMenu.h"
#include "platform/input/Pointer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "settings/SceneNames.h"
#include "support/GameTest.h"
#include "support/Pictures.h"

namespace {

namespace board = ludo_board;

class LudoSquares : public testing_support::GameTest {};

void expectAt(const eng::GameObject* square, eng::Vec3 expected) {
    ASSERT_NE(square, nullptr);
    const eng::Vec3 p = square->position();
    EXPECT_TRUE(p == expected) << square->name << " at " << p.x << "," << p.y << ", drawn at " << expected.x << ","
                               << expected.y;
}

TEST_F(LudoSquares, EveryPathSquareSitsOnItsDrawnCell) {
    MainMenu::howManyPlayers = 4;
    open(scene::GAME_Ludo);
    step();
    auto& gm = comp<GameManager>();
    for (int c = 0; c < ludo::kColours; ++c) {
        const auto& path = gm.PathBlocks[c];
        ASSERT_EQ(int(path.size()), board::kPathLength);
        for (int i = 0; i < board::kTrack - 1; ++i)
            expectAt(path[i], board::cellPosition(board::track()[(board::startIndex(c) + i) % board::kTrack]));
        for (int i = 0; i < board::kHomeColumn; ++i)
            expectAt(path[board::kTrack - 1 + i], board::cellPosition(board::homeColumn(c)[i]));
        expectAt(path.back(), board::housePosition(c));
    }
}

class LudoScreen : public testing_support::GameTest {};

// The colour plates' names and the finished yards' "WINNER" stand out from what is drawn
// behind them (4.5:1 at least), on the board as a player sees it.
TEST_F(LudoScreen, PlateNamesAndWinnerBandsAreReadable) {
    MainMenu::howManyPlayers = 4;
    open(scene::GAME_Ludo);
    step();
    for (int c = 0; c < 4; ++c) find("Win" + std::string(ludo::kColourName[c]))->setActive(true);
    step();
    const eng::Image frame = testing_support::shot();
    for (int c = 0; c < 4; ++c) {
        const std::string colour = ludo::kColourName[c];
        for (const std::string& label : {"Players/Plate" + colour + "/Label", "Players/Win" + colour + "/Label"}) {
            const eng::GameObject& o = obj(label);
            const auto* t = o.get<eng::TextMesh>();
            const float h = t->characterSize * std::fabs(o.lossyScale().y) * eng::Screen::worldPixels();
            const eng::Vec2 half{0.28f * h * float(t->text.size()), 0.3f * h};
            EXPECT_GE(testing_support::textContrast(frame, eng::Pointer::screenCentre(o), half), 4.5) << label;
        }
    }
}

}  // namespace
