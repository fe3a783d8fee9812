// SPDX-License-Identifier: MIT
// The share promo panel and the invitation it sends.
#include "EngagementTest.h"
#include "ads/AdInfo.h"
#include "engagement/Rate/RateManager.h"
#include "engagement/Share/InviteMessage.h"
#include "settings/GameSettings.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace engagement_test {
namespace {

using Orlix::OxRate::RateManager;

// Follows the share promo panel as the player meets it: the text of the invitation, the saved flag
// and the clock around opening and closing the panel, and the share requests its buttons send. The
// snakes test starts through startSnakeMatch, which swaps the setup for the match and reads off
// the events so far, so that its later event list holds only what the panel logs.
class SharePromoTest : public EngagementTest {
protected:
    void startSnakeMatch() {
        open(scene::GAME_Snake);
        AdInfo::SetStringTo(saved::PopOFF);
        obj("mainManager").setActive(false);
        obj("gameManager").setActive(true);
        step();
        // The result is dropped on purpose: reading here moves past the start-up events, so the
        // exact list at the end of the test begins with the first offer.
        newEventsIn(scene::GAME_Snake);
    }
};

TEST_F(SharePromoTest, TheInviteEndsWithTheStorePageAndTheCall) {
    const std::string m = engagement::inviteMessage();
    EXPECT_EQ(m.rfind(settings::game().ShareText, 0), 0u);
    const std::string end =
        "https://play.google.com/store/apps/details?id=com.orlix.ludosnakes\n\nRATE, SHARE & COMMENT.!!";
    ASSERT_GE(m.size(), end.size());
    EXPECT_EQ(m.substr(m.size() - end.size()), end);
    // The checks on the two ends would also pass with extra text in the middle; the total length
    // leaves room for ShareText and the ending alone.
    EXPECT_EQ(m.size(), settings::game().ShareText.size() + end.size());
}

TEST_F(SharePromoTest, BothOffersRaiseTheFlagAndClosingGivesTheSnakesButtonsBack) {
    startSnakeMatch();
    for (auto show : {&RateManager::ShowShareUI, &RateManager::ShowShareUI2}) {
        show();
        // Stopped by hand, so the 1 read after CloseShare can only come from closing the panel.
        engine().clock.timeScale = 0;
        step();
        EXPECT_TRUE(obj("panelShare").activeInHierarchy());
        EXPECT_EQ(flag(saved::PopStatus.name), "PopON");
        EXPECT_FALSE(obj("hideButtonPause").activeInHierarchy());
        press("CloseShare");
        EXPECT_FALSE(obj("panelShare").activeInHierarchy());
        EXPECT_EQ(flag(saved::PopStatus.name), "PopOFF");
        EXPECT_EQ(engine().clock.timeScale, 1);
        EXPECT_TRUE(obj("hideButtonPause").activeInHierarchy());
    }
    EXPECT_EQ(newEventsIn(scene::GAME_Snake),
              (std::vector<std::string>{"_SharePromo_Show", "_SharePromo_Hide", "_SharePromo_Show_NoFill",
                                        "_SharePromo_Hide"}));
}

TEST_F(SharePromoTest, ThePanelsButtonsShareTheInviteWithAndWithoutThePicture) {
    open(scene::GAME_Ludo);
    step();
    RateManager::ShowShareUI();
    step();
    press("ShareImage");
    press("SharePromo11");
    const auto shares = requests("share");
    ASSERT_EQ(shares.size(), 2u);
    for (const auto& s : shares) {
        EXPECT_EQ(s["subject"], "Invite Friend..");
        EXPECT_EQ(s["text"], engagement::inviteMessage());
        EXPECT_EQ(s["chooser"], "Share via...");
    }
    // The picture is the one difference between the two requests: a string from ShareImage, null
    // from SharePromo11.
    EXPECT_TRUE(shares[0]["image"].is_string());
    EXPECT_TRUE(shares[1]["image"].is_null());
    EXPECT_TRUE(obj("panelShare").activeInHierarchy());
    std::vector<std::string> promo;
    // Only names that begin with the prefix are kept, so other events of the ludo screen can't
    // upset the comparison.
    for (const std::string& e : eventsIn(scene::GAME_Ludo))
        if (e.find("_SharePromo") == 0) promo.push_back(e);
    EXPECT_EQ(promo, (std::vector<std::string>{"_SharePromo_Show", "_SharePromo_Invite", "_SharePromo11"}));
}

}  // namespace
}  // namespace engagement_test
