// SPDX-License-Identifier: MIT
// The desktop set draws toasts, notification banners and the share sheet over the game; the
// recording set draws nothing. Both keep the same state and records.
#include "ServicesTestSupport.h"
#include "platform/input/Button.h"
#include "platform/render/UI.h"
#include "platform/services/Notifications.h"
#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/Toast.h"

using namespace services_test;
using eng::Engine;

namespace {

// Drives toasts, notifications and the share sheet and compares two results: the objects found in
// the scene and the requests left in the outbox. The recording set is in place until a test calls
// Services::useDesktop(), which must come before the call whose view is to be drawn. Time moves
// only through step(), so each delay is a count of frames times their length. Buttons are pressed
// through the engine's input queue, as a player's pointer would.
class DesktopViewsTest : public ServicesTest {
protected:
    static eng::GameObject* object(const std::string& name) { return Engine::get().find(name); }
    static eng::Notification titled(const std::string& title) {
        eng::Notification n;
        n.title = title;
        return n;
    }
    // Press and release go into separate frames, so the button sees a full click. The object is
    // read again after the first frame and must survive it; only the release may remove it.
    static void press(eng::GameObject& o) {
        Engine::get().input.queuePointer(true, {}, o.id);
        step();
        Engine::get().input.queuePointer(false, {}, o.id);
        step();
    }
};

TEST_F(DesktopViewsTest, AToastStaysTwoSecondsOfRealTimeEvenWithTheClockStopped) {
    // Game time stands still from here, so the toast can run out only on real time.
    Engine::get().clock.timeScale = 0;
    eng::Toast::show("You will see Personalized Ads!");
    ASSERT_TRUE(eng::Toast::current());
    EXPECT_EQ(eng::Toast::current()->text, "You will see Personalized Ads!");
    // 19 frames of 0.1 s use up 1.9 of the 2 seconds. The tolerance covers the rounding of the
    // repeated float subtraction.
    step(19, 0.1f);
    ASSERT_TRUE(eng::Toast::current());
    EXPECT_NEAR(eng::Toast::current()->remaining, 0.1f, 1e-4);
    // Two frames rather than one take the total to 2.1 s, so rounding cannot keep the toast alive
    // at the limit.
    step(2, 0.1f);
    EXPECT_FALSE(eng::Toast::current());
    EXPECT_EQ(requests("toast"),
              (std::vector<nlohmann::json>{{{"kind", "toast"}, {"text", "You will see Personalized Ads!"}}}));
}

TEST_F(DesktopViewsTest, TheRecordingSetDrawsNothingButRecordsTheSame) {
    // useDesktop() is not called here, so these calls reach the recording set.
    eng::Toast::show("Game not started!");
    eng::ShareSheet::share({"Invite Friend..", "Play with me", std::nullopt, "Share via..."});
    eng::Notifications::post(titled("Icon!"), 1);
    for (const char* name : {"__share__", "__notification__"}) EXPECT_EQ(object(name), nullptr) << name;
    // The share without a picture is recorded with an explicit null image, not with the key left
    // out.
    EXPECT_EQ(requests("share").at(0), (nlohmann::json{{"kind", "share"},
                                                       {"subject", "Invite Friend.."},
                                                       {"text", "Play with me"},
                                                       {"image", nullptr},
                                                       {"chooser", "Share via..."}}));
}

TEST_F(DesktopViewsTest, TheShareSheetCopiesTheTextAndCloses) {
    eng::Services::useDesktop();
    std::vector<std::string> clipboard;
    // Catches the copied text in a local vector, so the test can read what the button sent.
    eng::ShareSheet::clipboardSink = [&](std::string t) { clipboard.push_back(std::move(t)); };
    eng::ShareSheet::share({"Invite Friend..", "Ludo Game INVITE!", "/tmp/ScreenshotOxShare.png", "Share via..."});
    ASSERT_NE(object("__share__"), nullptr);
    // The save button is expected here because the share carries an image path. The test does not
    // create a file at that path.
    EXPECT_NE(object("__share__/Sheet/Save picture"), nullptr);
    press(*object("__share__/Sheet/Copy text"));
    EXPECT_EQ(clipboard, std::vector<std::string>{"Ludo Game INVITE!"});
    // Copying leaves the sheet open: this button must still exist, since the lookup is
    // dereferenced unchecked.
    press(*object("__share__/Sheet/Close"));
    EXPECT_EQ(object("__share__"), nullptr);
    EXPECT_EQ(requests("share").at(0)["image"], "/tmp/ScreenshotOxShare.png");
}

TEST_F(DesktopViewsTest, ANotificationForLaterShowsItsBannerWhenDueForThreeSeconds) {
    eng::Services::useDesktop();
    eng::NotificationChannel channel;
    channel.id = "default_channel_id";
    channel.name = "General";
    channel.importance = "low";
    channel.description = "Ludo Game";
    // The channel is created before the notification that refers to it by id.
    eng::Notifications::createChannel(channel);
    eng::Notification n = titled("Hello");
    n.channel = "default_channel_id";
    n.text = "Notification Text";
    n.params = {{"ParamKeyId", "id: 3"}};
    eng::Notifications::post(n, 3, 5.0);
    // 50 frames of 0.1 s reach the 5 second delay, yet the banner is not up. It has to appear
    // within the next two frames.
    step(50, 0.1f);
    EXPECT_EQ(object("__notification__"), nullptr);
    step(2, 0.1f);
    ASSERT_NE(object("__notification__"), nullptr);
    EXPECT_EQ(object("__notification__/Banner/Title")->get<eng::UIText>()->text, "Hello");
    // 31 frames are 3.1 s, just past the banner's three seconds.
    step(31, 0.1f);
    EXPECT_EQ(object("__notification__"), nullptr);
    EXPECT_EQ(requests("channel").at(0), (nlohmann::json{{"kind", "channel"},
                                                         {"id", "default_channel_id"},
                                                         {"name", "General"},
                                                         {"importance", "low"},
                                                         {"description", "Ludo Game"}}));
    // The delay given to post() is recorded as "at". Key order in these literals does not matter,
    // because nlohmann::json compares objects by key.
    EXPECT_EQ(requests("notification").at(0), (nlohmann::json{{"kind", "notification"},
                                                              {"id", 3},
                                                              {"channel", "default_channel_id"},
                                                              {"title", "Hello"},
                                                              {"text", "Notification Text"},
                                                              {"at", 5.0},
                                                              {"params", {{"ParamKeyId", "id: 3"}}}}));
}

TEST_F(DesktopViewsTest, CancelAllDropsWhatIsStillToCome) {
    eng::Services::useDesktop();
    eng::Notifications::post(titled("Hello"), 1, 1.0);
    eng::Notifications::cancelAll();
    // 40 frames end at 4.0 s. A banner due at 1.0 s and up for three seconds from the frame after
    // would still be showing, so its absence means it was cancelled, not that it had expired.
    step(40, 0.1f);
    EXPECT_EQ(object("__notification__"), nullptr);
    EXPECT_EQ(requests("cancelAllNotifications").size(), 1u);
}

}  // namespace
