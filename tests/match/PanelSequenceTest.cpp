// SPDX-License-Identifier: MIT
// The panel steps both games share: one panel at a time. A second press on the pause button
// while its panel is on its way (0.2 s) or already open (0.7 s) is not a second pause.
#include <algorithm>
#include "ludo/LudoTest.h"
#include "settings/SceneNames.h"
#include "snakes/SnakeMatchTest.h"

namespace {

constexpr float kSecondPress[] = {0.2f, 0.7f};

long pausesIn(const std::vector<std::string>& events) { return std::count(events.begin(), events.end(), "_Pause"); }

class LudoDoublePause : public ludo_test::LudoTest, public ::testing::WithParamInterface<float> {};

TEST_P(LudoDoublePause, LogsOnePause) {
    openMatch(4);
    click("Pause");
    advance(GetParam());
    click("Pause");
    advance(1.5f);
    EXPECT_EQ(pausesIn(eventsIn(scene::GAME_Ludo)), 1);
    EXPECT_TRUE(gm().UIPause->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(SecondPress, LudoDoublePause, ::testing::ValuesIn(kSecondPress));

class SnakesDoublePause : public snakes_test::SnakeMatchTest, public ::testing::WithParamInterface<float> {};

TEST_P(SnakesDoublePause, LogsOnePause) {
    startMatch(2);
    click("hideButtonPause");
    advance(GetParam());
    click("hideButtonPause");
    advance(1.5f);
    EXPECT_EQ(pausesIn(eventsIn(scene::GAME_Snake)), 1);
    EXPECT_TRUE(obj("pauseMenu").activeInHierarchy());
    click("BtnNo");
    EXPECT_FALSE(obj("pauseMenu").activeInHierarchy());
    EXPECT_TRUE(obj("hideButtonPause").activeInHierarchy()) << "no later step of a second pause hides it";
}

INSTANTIATE_TEST_SUITE_P(SecondPress, SnakesDoublePause, ::testing::ValuesIn(kSecondPress));

}  // namespace
