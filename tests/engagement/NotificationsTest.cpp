// SPDX-License-Identifier: MIT
// The local notifications of a run: the one posted at the first screen, the one each trip to the
// background posts, the launch by a tap on one, and the scheduled big picture.
#include <algorithm>
#include "EngagementTest.h"
#include "engagement/AdNotifications.h"
#include "platform/services/LaunchData.h"
#include "settings/SceneNames.h"

namespace engagement_test {
namespace {

// Counts and inspects the notification requests that reach the platform while screens open and the
// app goes to the background and back. The list covers the whole run, so a post is found at its
// index: 0 for the first screen, then one for each trip. The ids continue across screens, as one
// AdNotifications object outlives the scene that made it.
class NotificationsTest : public EngagementTest {
protected:
    std::vector<nlohmann::json> posted() { return requests("notification"); }
};

TEST_F(NotificationsTest, TheFirstScreenPostsIconUnderIdOneKeyedOpenLudo) {
    open(scene::Splash_HOME);
    step();
    const auto n = posted();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0]["title"], "Icon!");
    EXPECT_EQ(n[0]["text"], "Tap to play Ludo!");
    EXPECT_EQ(n[0]["id"], 1);
    EXPECT_EQ(n[0]["channel"], "default_channel_id");
    // Null means that no delay was asked for; a scheduled post carries seconds here instead, as
    // the big picture does with 5.0.
    EXPECT_TRUE(n[0]["at"].is_null());
    ASSERT_EQ(n[0]["params"].size(), 2u);
    EXPECT_EQ(n[0]["params"]["OpenLudo"], "id: 0");
    // rfind from position 0 tests for a prefix; only that much is compared, since the rest is a
    // date.
    EXPECT_EQ(n[0]["params"]["ParamKeyDate"].get<std::string>().rfind("date: ", 0), 0u);
    EXPECT_EQ(requests("channel").at(0), (nlohmann::json{{"kind", "channel"},
                                                         {"id", "default_channel_id"},
                                                         {"name", "General"},
                                                         {"importance", "low"},
                                                         {"description", "Ludo Game"}}));
    EXPECT_TRUE(
        logged("Channel created: NotificationChannel{id=default_channel_id, name=General, importance=low, "
               "description=Ludo Game}"));
}

TEST_F(NotificationsTest, ALaunchIsReportedAsByNotificationOrByIcon) {
    struct Case {
        bool tapped;
        const char* event;
    };
    for (Case c : {Case{true, "_Notification_Open"}, Case{false, "_Notification_Not"}}) {
        SCOPED_TRACE(c.event);
        // A launch happens once per run, so each case needs a fresh one.
        TearDown();
        SetUp();
        if (c.tapped)
            eng::LaunchData::setLaunchedByNotification("OpenLudo=id: 0,ParamKeyDate=date: 12/23/2026 17:00:00");
        open(scene::Splash_HOME);
        step();
        const auto ev = eventsIn(scene::Splash_HOME);
        EXPECT_EQ(std::count(ev.begin(), ev.end(), c.event), 1);
        EXPECT_EQ(std::count(ev.begin(), ev.end(), c.tapped ? "_Notification_Not" : "_Notification_Open"), 0);
        // The line must appear in the tapped case and be absent in the other; it lists the values
        // without their keys.
        EXPECT_EQ(logged("App was opened via notification with parameters: id: 0, date: 12/23/2026 17:00:00"),
                  c.tapped);
    }
}

TEST_F(NotificationsTest, EveryTripToTheBackgroundPostsTapToResumeOnAnyScreen) {
    open(scene::Splash_HOME);
    step();
    engine().loadScene(scene::HOME);
    step(2);
    ASSERT_EQ(scene(), scene::HOME);
    for (int trip = 0; trip < 2; ++trip) {
        engine().applicationPause(true);
        step();
        engine().applicationPause(false);
        step();
    }
    const auto n = posted();
    ASSERT_EQ(n.size(), 3u);
    for (int i : {1, 2}) {
        EXPECT_EQ(n[size_t(i)]["title"], "Snakes & Ladders");
        EXPECT_EQ(n[size_t(i)]["text"], "Tap to Resume!");
        // The parameter holds the number of posts made before this one and the id is one higher:
        // the first trip gives id 2 with "id: 1", the second id 3 with "id: 2".
        EXPECT_EQ(n[size_t(i)]["id"], i + 1);
        EXPECT_EQ(n[size_t(i)]["params"]["OpenLudo"], "id: " + std::to_string(i));
    }
    // Coming back to the first screen brings no second copy and no second "Icon!".
    engine().loadScene(scene::Splash_HOME);
    step(2);
    EXPECT_EQ(engine().findObjectsOfType<AdNotifications>().size(), 1u);
    EXPECT_EQ(posted().size(), 3u);
}

TEST_F(NotificationsTest, TheBigPictureAfterTwoPostsIsNumberThreeFiveSecondsAhead) {
    open(scene::Splash_HOME);
    step();
    engine().applicationPause(true);
    step();
    // No return to the foreground is needed first, as the pause alone has posted number two. Here
    // parameter and id are both 3.
    comp<AdNotifications>().SendBigPicture();
    const auto n = posted();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[2]["id"], 3);
    EXPECT_EQ(n[2]["at"], 5.0);
    EXPECT_EQ(n[2]["title"], "Hello");
    EXPECT_EQ(n[2]["params"]["OpenLudo"], "id: 3");
}

}  // namespace
}  // namespace engagement_test
