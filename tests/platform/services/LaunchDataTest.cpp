// SPDX-License-Identifier: MIT
#include "ServicesTestSupport.h"
#include "platform/services/LaunchData.h"

using namespace services_test;
using eng::LaunchData;

namespace {

// Feeds command-line launch arguments to LaunchData and checks what it accepts, what it returns
// afterwards and what it logs on refusal. Extras come one key=value at a time, notification
// parameters as one comma-separated list.
class LaunchDataTest : public ServicesTest {};

TEST_F(LaunchDataTest, ExtrasFromTheCommandLineAreChecked) {
    const struct {
        std::string arg;
        bool taken;
    } cases[] = {
        {"OpenScene=GAME_Snake", true},
        {"OpenScene=", true},
        {"a.b-c_d=x=y", true},
        {"NoValue", false},
        {"=GAME_Snake", false},
        {"Open Scene=HOME", false},
        {"OpenScene=HOME\x01", false},
        {"OpenScene=" + std::string(257, 'x'), false},
        {std::string(65, 'k') + "=x", false},
    };
    for (const auto& c : cases) {
        // Engine and log are cleared for each case, so a refusal line can only come from the
        // argument under test.
        eng::Engine::reset();
        eng::Log::clear();
        EXPECT_EQ(LaunchData::addExtra(c.arg), c.taken) << c.arg;
        EXPECT_EQ(logged("Launch data refused (--launch-extra): "), !c.taken) << c.arg;
    }
    eng::Engine::reset();
    // The split is at the first '=', so the key is "a.b-c_d" and the value keeps the second '='.
    LaunchData::addExtra("a.b-c_d=x=y");
    EXPECT_EQ(LaunchData::extra("a.b-c_d"), "x=y");
    EXPECT_EQ(LaunchData::extra("OpenScene"), "");
    EXPECT_FALSE(LaunchData::openedByNotification());
}

TEST_F(LaunchDataTest, ANotificationLaunchKeepsItsGoodParametersAndRefusesBadOnes) {
    // One bad entry makes the result false, but the two good ones are still kept. The space is
    // refused in the key "bad key" and accepted in the value "id: 0".
    EXPECT_FALSE(LaunchData::setLaunchedByNotification("OpenLudo=id: 0,bad key=x,ParamKeyDate=date: 5/1/2024"));
    EXPECT_TRUE(LaunchData::openedByNotification());
    EXPECT_EQ(LaunchData::notificationParam("OpenLudo"), "id: 0");
    EXPECT_EQ(LaunchData::notificationParam("ParamKeyDate"), "date: 5/1/2024");
    EXPECT_EQ(LaunchData::notificationParams().size(), 2u);
    EXPECT_TRUE(logged("Launch data refused (--launched-by-notification): "));
}

}  // namespace
