// The match screen's squares lie on the cells the board picture draws, so a token that lands on
// a square sits in the middle of its cell.
#include "frontend/SceneNames.h"
#include "ludo/Families.h"
#include "ludo/GameManager.h"
#include "ludo/LudoBoard.h"
#include "ludo/MainMenu.h"
#include "support/GameTest.h"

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

}  // namespace
