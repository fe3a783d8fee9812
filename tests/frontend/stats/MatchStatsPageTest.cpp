// SPDX-License-Identifier: MIT
// The statistics page after a restart shows what played matches put in the store: the totals
// per game, the last matches, and a match opened as its record, reached from the home screen.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include "layouts/Scenes.h"
#include "match/MatchStatistics.h"
#include "match/MatchStore.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "settings/SceneNames.h"
#include "snakes/SnakeMatchTest.h"

namespace stats_test {
namespace {

class MatchStatsPageTest : public snakes_test::SnakeMatchTest {
protected:
    void SetUp() override {
        SnakeMatchTest::SetUp();
        char tmpl[] = "/tmp/ls-stats-XXXXXX";
        folder_ = mkdtemp(tmpl);
        eng::Prefs::open(folder_);
    }
    void TearDown() override {
        eng::Engine::reset();
        SnakeMatchTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // The game closes and starts again on the same data folder.
    void restart() {
        eng::Prefs::close();
        eng::Engine::reset();
        game::install();
        eng::Prefs::open(folder_);
    }
    std::string shown(const std::string& path) { return obj(path).getInChildren<eng::UIText>(true)->text; }
    std::string folder_;
};

TEST_F(MatchStatsPageTest, ShowsWhatPlayedMatchesPutThereAfterARestart) {
    // Two matches of a person (P1) against the computer (P2), played by pointer.
    std::vector<int> winners;
    for (int match = 0; match < 2; ++match) {
        startMatch(2, {false, true}, match);
        ASSERT_TRUE(playToTheEnd());
        winners.push_back(snakes::winner(gm().matchState()));
    }
    const int personWins = int(std::count(winners.begin(), winners.end(), 0));
    restart();

    open(scene::HOME);
    step();
    click(scene::MatchStats);
    step(2);
    ASSERT_EQ(scene(), scene::MatchStats);
    EXPECT_EQ(shown("Canvas/Summary1"), "Matches played: 0") << "the page opens on Ludo";
    click("ShowSnakes");
    EXPECT_EQ(shown("Canvas/Heading"), "SNAKES & LADDERS");
    EXPECT_EQ(shown("Canvas/Summary1"), "Matches played: 2");
    EXPECT_EQ(shown("Canvas/Summary2"), personWins ? "Wins: P1 " + std::to_string(personWins) : "Wins: none yet");
    EXPECT_EQ(shown("Canvas/Summary3"), "Won against Computer " + std::to_string(50 * personWins) + "%/2");
    EXPECT_EQ(shown("Canvas/Summary4"),
              "Longest winning streak: " + std::to_string(winners == std::vector<int>{0, 0} ? 2
                                                          : personWins                      ? 1
                                                                                            : 0));
    const auto kept = match::MatchStore::summaries();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(shown("Canvas/OpenMatch1"), match::listLine(kept[0]));
    EXPECT_EQ(shown("Canvas/OpenMatch2"), match::listLine(kept[1]));
    EXPECT_FALSE(obj("Canvas/OpenMatch3").activeSelf());
    EXPECT_EQ(kept[0].board, 1) << "newest first";

    click("Canvas/OpenMatch2");
    ASSERT_TRUE(obj("Canvas/MatchRecord").activeSelf());
    EXPECT_EQ(shown("Canvas/MatchRecord/Line1").rfind("Snakes & Ladders #" + std::to_string(kept[1].number), 0), 0u);
    const auto lines = match::recordLines(*match::MatchStore::record(kept[1].number));
    EXPECT_EQ(shown("Canvas/MatchRecord/Line4"), lines[3]) << "the first seat's rolls and jumps";
    EXPECT_EQ(shown("Canvas/MatchRecord/Line" + std::to_string(lines.size() + 1)),
              "Dice checked: every roll and the result match");
    click("CloseRecord");
    EXPECT_FALSE(obj("Canvas/MatchRecord").activeSelf());
}

}  // namespace
}  // namespace stats_test
