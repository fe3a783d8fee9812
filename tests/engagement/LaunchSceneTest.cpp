// SPDX-License-Identifier: MIT
// The push topic and the screen a push message opens through the launch entry "OpenScene".
#include <algorithm>
#include "EngagementTest.h"
#include "engagement/SceneController.h"
#include "platform/core/Log.h"
#include "platform/services/BusyIndicator.h"
#include "platform/services/LaunchData.h"
#include "platform/services/Push.h"
#include "settings/SceneNames.h"

namespace engagement_test {
namespace {

// Puts launch data or a push message in place, steps the engine frame by frame, and reads the
// outcome from the current scene, the event list, the log and the requests made to the platform.
// Launch data has to be added before open(), since the first screen acts on it within its first
// frame. Tests that try several values restart the fixture for each, so that the event and log
// counts belong to one value alone.
class LaunchSceneTest : public EngagementTest {
protected:
    // A line counts once however often it holds the part, as its find adds 0 or 1; an empty part
    // would match every line.
    int linesWith(const std::string& part) {
        int n = 0;
        for (const auto& l : eng::Log::all()) n += l.text.find(part) != std::string::npos;
        return n;
    }
    // The return gets two frames because a scene load asked for in the first takes effect in the
    // second.
    void backAndForth() {
        engine().applicationPause(true);
        step();
        engine().applicationPause(false);
        step(2);
    }
};

TEST_F(LaunchSceneTest, AMessageNamingAnotherSceneOpensItAfterAFrameUnderTheBusyIndicator) {
    ASSERT_TRUE(eng::LaunchData::addExtra(std::string("OpenScene=") + scene::GAME_Snake));
    open(scene::Splash_HOME);
    step();
    const auto ev = eventsIn(scene::Splash_HOME);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "_FCM_SceneLoad"), 1);
    EXPECT_EQ(scene(), scene::Splash_HOME);
    EXPECT_TRUE(eng::BusyIndicator::running());
    EXPECT_TRUE(logged("Loading Scene: GAME_Snake"));
    step();
    // The load is spread over three frames: the first asks for it and raises the indicator, the
    // second swaps the scene, the third finds the indicator gone.
    EXPECT_EQ(scene(), scene::GAME_Snake);
    step();
    EXPECT_FALSE(eng::BusyIndicator::running());

    // The launch data stays: home, away and back opens the match again.
    engine().loadScene(scene::HOME);
    step(2);
    ASSERT_EQ(scene(), scene::HOME);
    backAndForth();
    EXPECT_EQ(scene(), scene::GAME_Snake);
}

TEST_F(LaunchSceneTest, ValuesThatNameNoOtherSceneOpenNothing) {
    struct Case {
        std::string value;
        const char* logPart;  // null: nothing logged about it
    };
    const std::string longName(200, 'Q');
    for (const Case& c : {Case{"", nullptr}, Case{scene::Splash_HOME, nullptr}, Case{"NoSuchScene", "\"NoSuchScene\""},
                          Case{longName, "QQQQ... (200 bytes)\""}}) {
        SCOPED_TRACE(c.value.substr(0, 20));
        TearDown();
        SetUp();
        // An empty value stands for a launch that carries no entry at all.
        if (!c.value.empty()) ASSERT_TRUE(eng::LaunchData::addExtra("OpenScene=" + c.value));
        open(scene::Splash_HOME);
        step(3);
        backAndForth();
        backAndForth();
        EXPECT_EQ(scene(), scene::Splash_HOME);
        EXPECT_FALSE(eng::BusyIndicator::running());
        EXPECT_EQ(requests("busyIndicator").size(), 0u);
        const auto ev = eventsIn(scene::Splash_HOME);
        // One event on opening and one for each of the two returns make 3, while an unusable name
        // is logged only once.
        EXPECT_EQ(std::count(ev.begin(), ev.end(), "_FCM_SceneLoad"), 3);
        EXPECT_EQ(linesWith("OpenScene names no scene"), c.logPart ? 1 : 0);
        if (c.logPart) EXPECT_EQ(linesWith(c.logPart), 1);
    }
}

TEST_F(LaunchSceneTest, OutsideValuesTheLaunchRefusesNeverReachTheScreen) {
    for (const std::string& bad : {std::string(10 * 1024 * 1024, 'x'), std::string("GAME_\x01Snake\n")}) {
        TearDown();
        SetUp();
        EXPECT_FALSE(eng::LaunchData::addExtra("OpenScene=" + bad));
        open(scene::Splash_HOME);
        step(3);
        EXPECT_EQ(scene(), scene::Splash_HOME);
        for (const auto& l : eng::Log::all()) EXPECT_LT(l.text.size(), 300u);
    }
}

TEST_F(LaunchSceneTest, OneControllerForTheRunAndTheTopicSubscribed) {
    open(scene::Splash_HOME);
    step();
    engine().loadScene(scene::Splash_HOME);
    step(2);
    EXPECT_EQ(engine().findObjectsOfType<SceneController>().size(), 1u);
    EXPECT_EQ(SceneController::instance, SceneController::_instance);
    ASSERT_NE(SceneController::instance, nullptr);
    EXPECT_TRUE(SceneController::instance->isOnAndroid);

    const auto subs = requests("subscribe");
    ASSERT_FALSE(subs.empty());
    EXPECT_EQ(subs[0]["topic"], "/topics/General");
    ASSERT_TRUE(runUntil([&] { return logged("Token Received"); }, 1));
    // An empty token would be found in every line, so this also fails when no token was given.
    EXPECT_EQ(linesWith(eng::Push::token()), 0);
    ASSERT_TRUE(eng::Push::inject({"/topics/General", "Hi", "Come and play", {{"OpenScene", scene::HOME}}}));
    ASSERT_TRUE(runUntil([&] { return linesWith("notification received") > 0; }, 1));
    EXPECT_EQ(linesWith("Come and play"), 1);
}

}  // namespace
}  // namespace engagement_test
