// SPDX-License-Identifier: MIT
// Eight computer seats play a whole match on their own, to the game-over panel and the podium.
#include <gtest/gtest.h>
#include <algorithm>
#include "SnakeMatchTest.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Outbox.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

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

// Nobody reads the records in a player's run: each keeps only its newest few, however long the
// session, so memory stays flat match after match.
TEST_F(SnakeMatchTest, APlayersRunKeepsOnlyASmallWindowOfEveryRecord) {
    const size_t limit = eng::Engine::kRecordLimitPlayer;
    engine().recordLimit = limit;
    startMatch(8, std::vector<bool>(8, true));
    ASSERT_TRUE(runUntil([&] { return !closeOffers() && obj("GameOver").activeInHierarchy(); }, 3600));
    EXPECT_EQ(eng::SoundLog::all().size(), limit);  // a match plays far more sounds than that
    EXPECT_LE(eng::Tween::requests().size(), limit);
    EXPECT_LE(eng::Analytics::all().size(), limit);
    EXPECT_LE(eng::Log::all().size(), limit);
    EXPECT_LE(eng::Outbox::all().size(), limit);
    EXPECT_EQ(eng::Analytics::all().back().name,
              std::string(scene::GAME_Snake) + "_GameOver");  // the newest are the ones kept
}

}  // namespace
}  // namespace snakes_test
