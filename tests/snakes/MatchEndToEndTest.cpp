// Eight computer seats play a whole match on their own, to the game-over panel and the podium.
#include <gtest/gtest.h>
#include <algorithm>
#include "SnakeMatchTest.h"
#include "frontend/SavedSettings.h"
#include "platform/storage/Prefs.h"

namespace snakes_test {
namespace {

TEST_F(SnakeMatchTest, EightComputerSeatsPlayToTheGameOverPanel) {
    startMatch(8, std::vector<bool>(8, true));
    // The rate and share offers come during the match; the player closes them.
    ASSERT_TRUE(runUntil([&] { return !closeOffers() && obj("GameOver").activeInHierarchy(); }, 3600));
    std::vector<int> ranks;
    for (int seat = 0; seat < 8; ++seat) ranks.push_back(piece(seat).PlayerRate());
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    advance(4);
    for (int seat = 0; seat < 8; ++seat) {
        eng::Vec3 at = piece(seat).gameObject().position();
        EXPECT_NEAR(at.x, -1.743395f + 0.5f * (piece(seat).PlayerRate() - 1), 1e-3);
        EXPECT_NEAR(at.y, 2.8f, 1e-4);
    }
    EXPECT_GT(eng::Prefs::GetInt(saved::star.name), 0);
}

}  // namespace
}  // namespace snakes_test
