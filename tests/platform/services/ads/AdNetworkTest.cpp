// SPDX-License-Identifier: MIT
#include <cmath>
#include <thread>
#include "platform/render/UI.h"
#include "platform/services/ServicesTestSupport.h"
#include "platform/services/ads/AdNetwork.h"
#include "settings/SavedSettings.h"

using namespace services_test;
using eng::Ad;
using eng::AdCallbacks;
using eng::AdFormat;
using eng::AdNetwork;

namespace {

// Requests ads from the two simulated networks and checks the callbacks, the ad's state, the
// objects drawn and the outbox records. Callbacks are not run inside the call that causes them:
// they wait for a later step(), so the tests advance a frame before reading Answers. Full-screen
// ads must be shown by hand after loading, while banners and rects appear by themselves. An Ad is
// a handle that turns false once destroyed.
class AdNetworkTest : public ServicesTest {
protected:
    // Records which answers came, in which frame, on which thread.
    struct Answers {
        // Runs parallel to frames: entry i of each describes the same callback.
        std::vector<std::string> seen;
        std::vector<long long> frames;
        // Once true it stays true, so one stray callback among many is enough to fail.
        bool offMainThread = false;
        // The callbacks hold a pointer to this Answers, so it must stay in place and outlive the
        // frames in which they can run.
        AdCallbacks callbacks() {
            auto note = [this](std::string what) {
                seen.push_back(std::move(what));
                frames.push_back(eng::Engine::get().clock.frameCount + 1);  // 1-based frame it ran in
                offMainThread |= std::this_thread::get_id() != main;
            };
            AdCallbacks cb;
            cb.loaded = [note] { note("loaded"); };
            cb.failedToLoad = [note](const std::string&) { note("failedToLoad"); };
            cb.opened = [note] { note("opened"); };
            cb.failedToShow = [note](const std::string&) { note("failedToShow"); };
            cb.closed = [note] { note("closed"); };
            cb.paid = [note](long long) { note("paid"); };
            return cb;
        }
        // Taken when the object is built, so Answers has to be created on the test's main thread.
        std::thread::id main = std::this_thread::get_id();
    };
    static eng::GameObject* object(const std::string& name) { return eng::Engine::get().find(name); }
};

TEST_F(AdNetworkTest, LoadAnswersComeOnTheMainThreadOnlyAfterTheLatency) {
    const struct {
        const char* network;
        AdFormat format;
        bool fill;
        double latency;
        float dt;
    } cases[] = {
        {"primary", AdFormat::Interstitial, true, 0.5, 0.1f},
        {"primary", AdFormat::AppOpen, false, 1.0, 0.25f},
        {"primary", AdFormat::Native, true, 0, 1.f / 30},
        {"primary", AdFormat::Rect, true, 2.0, 1.f / 30},
        {"mediation", AdFormat::Interstitial, false, 0.25, 1.f / 30},
        {"mediation", AdFormat::Banner, true, 0.5, 1.f / 30},
    };
    for (const auto& c : cases) {
        // Starts a new world for each case, because frames[0] is compared with a frame number
        // counted from zero.
        SetUp();
        AdNetwork& net = *AdNetwork::byName(c.network);
        ASSERT_TRUE(net.configure(c.format, c.fill, c.latency));
        Answers a;
        Ad ad = net.request(c.format, "unit-1", {{saved::npa.name, "0"}}, a.callbacks());
        // The answer falls due in the first frame that reaches the latency and is handed over
        // at the start of the next one.
        const int expected = int(std::ceil(c.latency / c.dt - 1e-6)) + 1;
        step(expected - 1, c.dt);
        EXPECT_TRUE(a.seen.empty()) << c.network << " " << adFormatName(c.format);
        // In the frame where the latency is reached the ad still counts as loading; the state
        // changes with the handover.
        EXPECT_EQ(ad.state(), eng::AdState::Loading);
        step(1, c.dt);
        ASSERT_FALSE(a.seen.empty()) << c.network << " " << adFormatName(c.format);
        EXPECT_EQ(a.seen[0], c.fill ? "loaded" : "failedToLoad");
        EXPECT_EQ(a.frames[0], expected);
        EXPECT_FALSE(a.offMainThread);
        EXPECT_EQ(ad.loaded(), c.fill);
        // Native content exists only for a native ad that was filled.
        EXPECT_EQ(ad.native() != nullptr, c.fill && c.format == AdFormat::Native);
    }
}

TEST_F(AdNetworkTest, DefaultsAreFillAfterHalfASecond) {
    Answers a;
    // The returned handle is thrown away, and the answer must come all the same.
    AdNetwork::primary().request(AdFormat::Interstitial, "u", {}, a.callbacks());
    // Half a second at 1/30 s a frame is 15 frames, and the handover takes one more.
    step(15);
    EXPECT_TRUE(a.seen.empty());
    step(1);
    EXPECT_EQ(a.seen, std::vector<std::string>{"loaded"});
}

TEST_F(AdNetworkTest, AShownInterstitialIsATestAdOverEverythingUntilClosed) {
    Answers a;
    Ad ad = AdNetwork::primary().request(AdFormat::Interstitial, "int-unit", {}, a.callbacks());
    // More than the 16 frames that the default latency needs, so the ad is ready to show.
    step(20);
    ad.show();
    eng::GameObject* view = object("__ad__");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->get<eng::Canvas>()->sortingOrder, 1000);
    // A persistent view is not destroyed with the scene, so a scene change leaves the ad up.
    EXPECT_TRUE(view->persistent());
    EXPECT_EQ(view->find("Card/Label")->get<eng::UIText>()->text, "Test Ad \xC2\xB7 interstitial");
    // The view is there as soon as show() returns, but "opened" and "paid" wait for this frame.
    step();
    EXPECT_EQ(a.seen, (std::vector<std::string>{"loaded", "opened", "paid"}));
    EXPECT_TRUE(AdNetwork::fullScreenOnScreen());

    // The player presses the close button.
    eng::GameObject* close = object("__ad__/Close");
    ASSERT_NE(close, nullptr);
    eng::Engine::get().input.queuePointer(true, {}, close->id);
    step();
    // The close button must outlive the press frame, as its id is read again here.
    eng::Engine::get().input.queuePointer(false, {}, close->id);
    step();
    EXPECT_EQ(object("__ad__"), nullptr);
    // The view goes in the release frame; the "closed" callback follows one frame later.
    step();
    EXPECT_EQ(a.seen.back(), "closed");
    EXPECT_EQ(ad.state(), eng::AdState::Closed);

    // Shown once, it cannot show again.
    ad.show();
    step();
    EXPECT_EQ(a.seen.back(), "failedToShow");
    // Returns false because the second show() put nothing on screen.
    EXPECT_FALSE(AdNetwork::closeFullScreenAd());
}

TEST_F(AdNetworkTest, CloseFullScreenAdClosesWhatIsOnScreenAndTheRecordsSayAll) {
    Answers a;
    Ad ad = AdNetwork::mediation().request(AdFormat::Interstitial, "0123456789abcdef", {}, a.callbacks());
    step(16);
    ad.show();
    step();
    EXPECT_TRUE(AdNetwork::closeFullScreenAd());
    step();
    EXPECT_EQ(a.seen.back(), "closed");
    EXPECT_EQ(object("__ad__"), nullptr);
    // Clears the handle as well as the ad, so it tests false right after.
    ad.destroy();
    EXPECT_FALSE(ad);
    const nlohmann::json unit = "0123456789abcdef";
    // Empty extras are recorded as an empty object, not as null.
    EXPECT_EQ(requests("adRequest"), (std::vector<nlohmann::json>{{{"kind", "adRequest"},
                                                                   {"network", "mediation"},
                                                                   {"format", "interstitial"},
                                                                   {"unit", unit},
                                                                   {"extras", nlohmann::json::object()}}}));
    EXPECT_EQ(
        requests("adShow").at(0),
        (nlohmann::json{{"kind", "adShow"}, {"network", "mediation"}, {"format", "interstitial"}, {"unit", unit}}));
    EXPECT_EQ(requests("adDestroy").size(), 1u);
}

TEST_F(AdNetworkTest, BannersAppearByThemselvesOnceLoadedAndFollowHideShowDestroy) {
    Answers a;
    Ad ban = AdNetwork::primary().request(AdFormat::Banner, "ban-unit", {{saved::npa.name, "1"}}, a.callbacks(),
                                          {eng::AdPosition::Bottom, eng::AdSize::anchoredAdaptive(540)});
    Ad rect = AdNetwork::primary().request(AdFormat::Rect, "rec-unit", {}, a.callbacks(),
                                           {eng::AdPosition::Top, eng::AdSize::mediumRectangle()});
    EXPECT_EQ(object("__ad_primary_banner__"), nullptr);
    step(16);
    eng::GameObject* strip = object("__ad_primary_banner__/Ad");
    eng::GameObject* box = object("__ad_primary_rect__/Ad");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(box, nullptr);
    // Positions are measured from the middle with y pointing up, so the sign tells bottom from
    // top.
    EXPECT_LT(strip->localPosition.y, 0);  // bottom
    EXPECT_GT(box->localPosition.y, 0);    // top
    EXPECT_EQ(box->size.x, 300);
    EXPECT_EQ(box->size.y, 250);
    EXPECT_EQ(requests("adRequest").at(0)["extras"], (nlohmann::json{{saved::npa.name, "1"}}));

    ban.hide();
    step();
    EXPECT_EQ(object("__ad_primary_banner__"), nullptr);
    // A loaded banner comes back at once, without a new request or a frame in between.
    ban.show();
    EXPECT_NE(object("__ad_primary_banner__"), nullptr);
    ban.destroy();
    rect.destroy();
    step();
    EXPECT_EQ(object("__ad_primary_banner__"), nullptr);
    EXPECT_EQ(object("__ad_primary_rect__"), nullptr);
    ban.hide();  // a destroyed banner is skipped
    // The hide after destroy leaves no record. The single adShow is the explicit show(): appearing
    // after the load is not recorded.
    EXPECT_EQ(requests("adHide").size(), 1u);
    EXPECT_EQ(requests("adShow").size(), 1u);
    EXPECT_EQ(requests("adDestroy").size(), 2u);
}

TEST_F(AdNetworkTest, MediationOffersOnlyInterstitialsAndBanners) {
    for (AdFormat f : {AdFormat::AppOpen, AdFormat::Rect, AdFormat::Native}) {
        EXPECT_FALSE(AdNetwork::mediation().supports(f));
        EXPECT_FALSE(AdNetwork::mediation().configure(f, true));
        // An unsupported format gives an empty handle, and the request does not reach the outbox.
        EXPECT_FALSE(AdNetwork::mediation().request(f, "u", {}, {}));
    }
    EXPECT_TRUE(requests("adRequest").empty());
}

TEST_F(AdNetworkTest, InitIsRecordedAndAnsweredOnTheMainThread) {
    bool ready = false;
    // The record compared below holds only kind and network, so the key does not appear in the
    // outbox. The empty log shows that setting it leaves no line there either.
    AdNetwork::mediation().setSdkKey(std::string(86, 'k'));
    AdNetwork::mediation().init([&] { ready = true; });
    EXPECT_FALSE(ready);
    step();
    EXPECT_TRUE(ready);
    EXPECT_EQ(requests("adInit"), (std::vector<nlohmann::json>{{{"kind", "adInit"}, {"network", "mediation"}}}));
    EXPECT_TRUE(eng::Log::all().empty());
}

}  // namespace
