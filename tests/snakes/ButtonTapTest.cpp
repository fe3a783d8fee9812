// SPDX-License-Identifier: MIT
// The match's own buttons (pause, resume, rate, share) and the panels take their taps: such a
// tap never rolls and never passes a turn, while a tap on the board still rolls.
#include <gtest/gtest.h>
#include <utility>
#include "SnakeMatchTest.h"
#include "platform/core/Random.h"
#include "platform/core/Rig.h"
#include "settings/SceneNames.h"

namespace snakes_test {
namespace {

bool rolled(GameManagerSnake& g) { return g.Rolling || !g.DiceTime; }

TEST_F(SnakeMatchTest, ATapThatAButtonTakesNeitherRollsNorPassesTheTurn) {
    startMatch(2);
    // The rate and share offers, each opened, tapped on and closed again by its own buttons.
    for (auto [button, close] : {std::pair{"hideButtonRate", "OnClose"}, std::pair{"hideButtonShare", "CloseShare"}}) {
        click(button);
        EXPECT_FALSE(rolled(gm())) << button;
        release();  // on the board, under the offer's dimming
        click(close);
        EXPECT_FALSE(rolled(gm())) << close;
        EXPECT_EQ(gm().Index(), 0) << button;
    }

    click("hideButtonPause");
    EXPECT_FALSE(rolled(gm())) << "pause";
    advance(1.5f);
    ASSERT_TRUE(obj("pauseMenu").activeInHierarchy());
    release();  // on the board, under the panel's dimming
    EXPECT_FALSE(rolled(gm())) << "a tap on the open panel";
    click("BtnNo");
    EXPECT_FALSE(rolled(gm())) << "resume";
    EXPECT_EQ(gm().Index(), 0);

    release();
    EXPECT_TRUE(gm().Rolling) << "a tap on the board rolls";
    EXPECT_EQ(gm().Index(), 0);
}

// A computer seat whose turn comes behind the pause panel keeps it for after the resume.
TEST_F(SnakeMatchTest, AComputersTurnWaitsOutThePause) {
    startMatch(2, {false, true});
    eng::Rig::set("snakes", {3, 4});
    release();
    ASSERT_TRUE(gm().Rolling);
    click("hideButtonPause");
    advance(4);  // the walk ends and the turn passes behind the panel
    ASSERT_TRUE(obj("pauseMenu").activeInHierarchy());
    EXPECT_EQ(piece(0).PlayerPos, 3);
    EXPECT_EQ(gm().Index(), 1);
    EXPECT_TRUE(waiting()) << "the computer seat holds its turn";
    click("BtnNo");
    EXPECT_TRUE(gm().Rolling);
    EXPECT_EQ(gm().Index(), 1);
    ASSERT_TRUE(runUntil([&] { return gm().Index() == 0 && waiting(); }, 10));
    EXPECT_GT(piece(1).PlayerPos, 0) << "the computer seat rolled and moved";
}

// The pause's ad step (1.1 s after the tap) hides the buttons; a resume that came first must
// cancel it, or the match goes on with no pause button at all.
TEST_F(SnakeMatchTest, AQuickResumeKeepsTheMatchButtons) {
    startMatch(1);
    click("hideButtonPause");
    ASSERT_TRUE(runUntil([&] { return obj("pauseMenu").activeInHierarchy(); }, 1));
    click("BtnNo");
    advance(3);
    for (const char* button : {"hideButtonPause", "hideButtonRate", "hideButtonShare"})
        EXPECT_TRUE(obj(button).activeInHierarchy()) << button;
    click("hideButtonPause");
    EXPECT_TRUE(runUntil([&] { return obj("pauseMenu").activeInHierarchy(); }, 1)) << "pause works again";
}

// Each match of a run goes on with the run's dice instead of replaying the first match's; the
// same seed and the same presses still give the same whole run.
TEST_F(SnakeMatchTest, EachMatchOfARunRollsAfreshAndTheSeedRepeatsTheRun) {
    constexpr int kRolls = 8;
    auto oneMatch = [&] {
        setUpByPointer(1);
        std::vector<int> faces;
        for (int r = 0; r < kRolls && !gm().Win; ++r) {
            release();
            EXPECT_TRUE(runUntil([&] { return waiting() || gm().Win; }, 30));
            faces.push_back(gm().Number);
        }
        return faces;
    };
    auto run = [&] {
        eng::RandomSource::seed(7);
        std::vector<std::vector<int>> matches;
        open(scene::GAME_Snake);
        matches.push_back(oneMatch());
        open(scene::GAME_Snake);  // the scene reopened
        matches.push_back(oneMatch());
        click("hideButtonPause");  // and restarted from the pause panel
        advance(1.5f);
        closeOffers();  // the interstitial the pause asked for
        click("PauseCanvas/pauseMenu/Card/RestartGame");
        matches.push_back(oneMatch());
        return matches;
    };
    const auto first = run();
    EXPECT_NE(first[0], first[1]) << "the reopened scene replayed the dice";
    EXPECT_NE(first[1], first[2]) << "the restart replayed the dice";
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace snakes_test
