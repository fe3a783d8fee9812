// SPDX-License-Identifier: MIT
// Eight seats, persons and computers, set up and played to the end twice in one run, every
// press a click where a player would press: the board for a person's roll, the setup's
// buttons, and the game-over panel's restart. The end screen names the winner's seat.
#include <gtest/gtest.h>
#include <algorithm>
#include "SnakeMatchTest.h"
#include "platform/render/UI.h"
#include "settings/SceneNames.h"

namespace snakes_test {
namespace {

TEST_F(SnakeMatchTest, TwoEightSeatMatchesPlayedByPixelNeverStall) {
    open(scene::GAME_Snake);
    for (int match = 1; match <= 2; ++match) {
        SCOPED_TRACE(match);
        setUpByPointer(8, {false, true, false, true, true, false, true, true});
        const bool over = playToTheEnd();
        ASSERT_TRUE(over) << "the match stalled";
        std::vector<int> ranks;
        int winner = -1;
        for (int seat = 0; seat < 8; ++seat) {
            ranks.push_back(piece(seat).PlayerRate());
            if (piece(seat).PlayerRate() == 1) winner = seat;
        }
        std::sort(ranks.begin(), ranks.end());
        EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(obj("WinnerCaption").get<eng::UIText>()->text, "P" + std::to_string(winner + 1) + " wins!");
        for (int rank = 1; rank <= 8; ++rank) EXPECT_TRUE(obj("Podium" + std::to_string(rank)).activeInHierarchy());
        advance(2);
        click("GameOverCanvas/GameOver/Card/RestartGame");
        step();
    }
}

// A match of two seats shows the podium places of those two only.
TEST_F(SnakeMatchTest, ThePodiumShowsOnlyTheSeatsThatPlayed) {
    startMatch(2, {true, true});
    ASSERT_TRUE(runUntil([&] { return !closeOffers() && obj("GameOver").activeInHierarchy(); }, 3600));
    for (int rank = 1; rank <= 8; ++rank)
        EXPECT_EQ(obj("Podium" + std::to_string(rank)).activeInHierarchy(), rank <= 2) << rank;
    EXPECT_TRUE(obj("EndShade").activeInHierarchy()) << "the whole board dims";
}

}  // namespace
}  // namespace snakes_test
