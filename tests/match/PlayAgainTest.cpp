// SPDX-License-Identifier: MIT
// "Play again" on both game-over panels: a new match with the same seats, levels and board,
// straight onto the board: no loader, no setup page.
#include <set>
#include "ludo/LudoComputer.h"
#include "ludo/LudoTest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "snakes/SnakeMatchTest.h"

namespace {

using ludo::Level;

class LudoPlayAgain : public ludo_test::LudoTest {};

TEST_F(LudoPlayAgain, SameCountAndLevelsStraightToTheBoard) {
    MainMenu::howManyPlayers = 0;
    open(scene::MENU_Ludo);
    step();
    for (const char* c : {"RED", "GREEN", "BLUE", "YELLOW"}) click(std::string("ToggleComputer") + c);
    click("NextLevelBLUE");  // Normal to Hard
    click("Player_3");
    step();
    ASSERT_EQ(scene(), scene::GAME_Ludo);
    ASSERT_TRUE(runUntil([&] { return !closeOffers() && gm().UIGameOver->activeSelf(); }, 20000));
    advance(2);
    while (closeOffers()) step();  // the panel's interstitial
    ASSERT_EQ(obj("Canvas/UIGameOver/GameOver_Retry/Text").get<eng::UIText>()->text, "PLAY AGAIN");
    click("GameOver_Retry");
    std::set<std::string> scenes;
    for (int i = 0; i < 5; ++i) {
        step();
        scenes.insert(scene());
    }
    EXPECT_EQ(scenes, std::set<std::string>{scene::GAME_Ludo});
    EXPECT_FALSE(gm().UIGameOver->activeSelf());
    EXPECT_EQ(GameManager::players(), 3);
    EXPECT_EQ(gm().playTurn, ludo::kTurn[ludo::MatchState::start(3).turn]);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(gm().Steps[k], 0);
    const LudoComputer& seats = comp<LudoComputer>();
    EXPECT_EQ(seats.seat(ludo::Blue), Level::Hard);
    EXPECT_EQ(seats.seat(ludo::Red), Level::Normal);
    // And it plays: the computers roll (once the screen's ads have started, as after a retry).
    EXPECT_TRUE(runUntil([&] { return gm().selectDiceNumAn != 0; }, 8));
}

class SnakesPlayAgain : public snakes_test::SnakeMatchTest {};

TEST_F(SnakesPlayAgain, SameSeatsCharactersAndBoardStraightToTheBoard) {
    eng::Prefs::SetInt(std::string(saved::isBoardUnlock.name) + "1", 1);
    open(scene::GAME_Snake);
    step();
    for (int i = 1; i < 3; ++i) click("NextSelectPlayerCount+1");
    click("ai1");
    click("ai2");
    click("SubmitGame");
    click("BoardSelect+1");
    click("btnStart");
    ASSERT_TRUE(runUntil([&] { return obj("gameManager").activeInHierarchy(); }, 1));
    step(2);  // the match starts
    struct Seat {
        const eng::Sprite* character;
        const eng::Sprite* background;
        bool computer;
    };
    auto seats = [&] {
        std::vector<Seat> s;
        for (int i = 0; i < 8; ++i)
            if (piece(i).gameObject().activeSelf())
                s.push_back({piece(i).gameObject().get<eng::SpriteRenderer>()->sprite.get(),
                             piece(i).gameObject().getInChildren<eng::SpriteRenderer>()->sprite.get(), piece(i).isAi});
        return s;
    };
    const auto before = seats();
    ASSERT_EQ(before.size(), 3u);
    const int board = gm().matchState().board;
    EXPECT_EQ(board, 1);
    // Seat 0 is a person: a tap on the board on each of its turns.
    ASSERT_TRUE(runUntil(
        [&] {
            if (closeOffers()) return false;
            if (waiting() && !gm().Players[size_t(gm().Index())]->isAi) release();
            return obj("GameOver").activeInHierarchy();
        },
        3600));
    advance(2);
    while (closeOffers()) step();
    click("PlayAgain");
    step(3);
    EXPECT_EQ(scene(), scene::GAME_Snake);
    EXPECT_TRUE(obj("gameManager").activeInHierarchy());
    EXPECT_FALSE(obj("mainManager").activeInHierarchy());
    EXPECT_FALSE(obj("GameOver").activeInHierarchy());
    const auto after = seats();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].character, before[i].character) << i;
        EXPECT_EQ(after[i].background, before[i].background) << i;
        EXPECT_EQ(after[i].computer, before[i].computer) << i;
        EXPECT_EQ(piece(int(i)).PlayerPos, 0);
    }
    EXPECT_EQ(gm().matchState().board, board);
    // The person rolls the new match's first die with a tap.
    ASSERT_TRUE(waiting());
    release();
    EXPECT_TRUE(gm().Rolling);
}

}  // namespace
