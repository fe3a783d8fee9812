// SPDX-License-Identifier: MIT
// The rate-us prompt on the Ludo and Snakes & Ladders matches: stars pressed where they are
// drawn, the rating rule, the store link, the feedback mail and the counters the offers read.
#include <algorithm>
#include "EngagementTest.h"
#include "ads/AdInfo.h"
#include "engagement/Rate/RateManager.h"
#include "engagement/Rate/StarsManager.h"
#include "platform/render/UI.h"
#include "settings/GameSettings.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "snakes/GameManagerSnake.h"

namespace engagement_test {
namespace {

using Orlix::OxRate::RateManager;

// Raises the rate panel on a match the way an offer does, presses its stars and buttons, and reads
// back what changed: visible objects, star alpha, saved counters, the pop-up flag, events and
// opened links. The star pressed last decides which of the two buttons is on screen, so a test
// must press a suitable star before it can press a button. Raising the flag, showing the panel and
// stopping the clock are separate steps in offerRate(), while a press on OnClose undoes all three.
class RatePromptTest : public EngagementTest {
protected:
    // What the offers do: the panel up, the flag raised, the clock stopped.
    void offerRate() {
        AdInfo::SetStringTo(saved::PopON);
        RateManager::ShowRateUI();
        // Frames still run with the clock at 0, so the panel can be pressed while the match stands
        // still.
        engine().clock.timeScale = 0;
        step();
    }
    // Each half star is an image of its own, numbered from 0 to 9; alpha 1 is lit and 0 is dark.
    float starAlpha(int num) { return obj("Star" + std::to_string(num)).get<eng::UIImage>()->color.a; }
    bool shown(const std::string& name) { return obj(name).activeInHierarchy(); }
};

TEST_F(RatePromptTest, EachStarGivesItsHalfStarRatingAndTheButtonItEarns) {
    open(scene::GAME_Ludo);
    step();
    offerRate();
    EXPECT_TRUE(shown("panelRate"));
    EXPECT_FALSE(shown("buttonRateUs"));
    EXPECT_FALSE(shown("buttonWriteUs"));
    struct Case {
        int star;
        const char* suffix;
        bool store;
    };
    // The rating is (star + 1) / 2, and the store button starts at 4: star 6 gives 3.5 and the
    // mail button, star 7 gives 4 and the store. Going from 9 back to 2 checks that a lower choice
    // puts stars out again and swaps the button back.
    for (Case c : {Case{0, "_RateUI_0.5", false}, Case{1, "_RateUI_1", false}, Case{6, "_RateUI_3.5", false},
                   Case{7, "_RateUI_4", true}, Case{9, "_RateUI_5", true}, Case{2, "_RateUI_1.5", false}}) {
        SCOPED_TRACE(c.star);
        press("Star" + std::to_string(c.star));
        EXPECT_EQ(newEventsIn(scene::GAME_Ludo).back(), c.suffix);
        EXPECT_EQ(shown("buttonRateUs"), c.store);
        EXPECT_EQ(shown("buttonWriteUs"), !c.store);
        for (int s = 0; s < 10; ++s) EXPECT_EQ(starAlpha(s), s <= c.star ? 1.f : 0.f) << "star " << s;
    }
}

// The card's border is drawn 7.5 % of the picture's 460 px inside its edge: every star, the
// fifth too, sits inside it.
TEST_F(RatePromptTest, EveryStarSitsInsideTheCard) {
    open(scene::GAME_Ludo);
    step();
    offerRate();
    const eng::GameObject& card = obj("RateCanvas/panelRate/Card");
    const float cardHalf = card.size.x * card.lossyScale().x / 2;
    // The 460s cancel, so the inset is 0.075 of the card's width: 34.5 for a card 460 wide.
    const float inside = card.position().x + cardHalf - 0.075f * 460 * (card.size.x / 460);
    for (int num = 0; num < 10; ++num) {
        const eng::GameObject& half = obj("Star" + std::to_string(num));
        const float right = half.position().x + half.size.x * half.lossyScale().x / 2;
        const float left = half.position().x - half.size.x * half.lossyScale().x / 2;
        EXPECT_LE(right, inside) << num;
        // Twice the centre minus the right limit mirrors that limit to the left: with the centre
        // at 270 and the limit at 465.5, it is 74.5.
        EXPECT_GE(left, 2 * card.position().x - inside) << num;
    }
}

TEST_F(RatePromptTest, StoreAndFeedbackLeaveThePanelUpAndCountOnce) {
    open(scene::GAME_Ludo);
    step();
    offerRate();
    press("Star9");
    press("buttonRateUs");
    // Star 9 put the store button up; star 3, a rating of 2, is needed to bring the mail button in
    // its place.
    press("Star3");
    press("buttonWriteUs");
    const auto urls = requests("url");
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_EQ(urls[0]["url"], "https://play.google.com/store/apps/details?id=com.orlix.ludosnakes");
    // The address is escaped by MyEscapeURL itself, whereas subject and body are spelled out, so a
    // change in either text or in its escaping shows here.
    EXPECT_EQ(urls[1]["url"], "mailto:" + RateManager::MyEscapeURL(settings::game().EmailTo) +
                                  "?subject=Share%20Feedback%20for%20Ludo%20Game.."
                                  "&body=Your%20Feedback%20is%20Impotant%21%20%0a%0a%20---%20Write%20Your%20"
                                  "Feedback%20below%21%20---%20%0a%0a");
    EXPECT_EQ(counter(saved::RateUsOpenLink.name), 1);
    EXPECT_EQ(counter(saved::RateUsFeedback.name), 1);
    EXPECT_TRUE(shown("panelRate"));
    EXPECT_EQ(engine().clock.timeScale, 0);
    EXPECT_TRUE(logged("url to open : " + urls[1]["url"].get<std::string>()));
}

TEST_F(RatePromptTest, ClosingCountsLowersTheFlagAndRunsTheClock) {
    open(scene::GAME_Ludo);
    step();
    for (int round = 1; round <= 3; ++round) {
        offerRate();
        press("OnClose");
        EXPECT_FALSE(shown("panelRate"));
        EXPECT_EQ(counter(saved::RateUsClosed.name), round);
        EXPECT_EQ(flag(saved::PopStatus.name), "PopOFF");
        EXPECT_EQ(engine().clock.timeScale, 1);
    }
    EXPECT_EQ(counter(saved::RateUsOpenLink.name), 0);
    EXPECT_EQ(counter(saved::RateUsFeedback.name), 0);
    const auto ev = eventsIn(scene::GAME_Ludo);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "_RateUI_Hide"), 3);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "_RateUI_Show"), 3);
}

TEST_F(RatePromptTest, EscapingLeavesNoCharacterThatCouldStructureTheLink) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Letters, digits and ~ - _ . * ( ) stay as they are, while the other characters here become %
    // and two lower-case hex digits. The escaping works on bytes, so the two-byte é comes out as
    // %c3%a9, and a CR LF line break as %0d%0a.
    for (Case c :
         {Case{"Share Feedback for Ludo Game..", "Share%20Feedback%20for%20Ludo%20Game.."},
          Case{"team@example.com", "team%40example.com"}, Case{"a+b c", "a%2bb%20c"},
          Case{"x&cc=evil@example.com?bcc=y#z\r\nTo: z", "x%26cc%3devil%40example.com%3fbcc%3dy%23z%0d%0aTo%3a%20z"},
          Case{"<>;\"'/\\!%$,{}|^[]`", "%3c%3e%3b%22%27%2f%5c%21%25%24%2c%7b%7d%7c%5e%5b%5d%60"},
          Case{"caf\xc3\xa9 ~ok-_.*()", "caf%c3%a9%20~ok-_.*()"}}) {
        EXPECT_EQ(RateManager::MyEscapeURL(c.in), c.out) << c.in;
    }
}

TEST_F(RatePromptTest, OnTheSnakesMatchThePromptTakesTheButtonsAwayAndGivesThemBack) {
    // The flag is lowered first, so that the PopON below can only come from the press.
    open(scene::GAME_Snake);
    AdInfo::SetStringTo(saved::PopOFF);
    obj("mainManager").setActive(false);
    obj("gameManager").setActive(true);
    step();
    // Reading the events here drops those of the start, leaving just the prompt's two for the last
    // check.
    newEventsIn(scene::GAME_Snake);
    for (const char* b : {"hideButtonPause", "hideButtonRate", "hideButtonShare"}) EXPECT_TRUE(shown(b)) << b;
    press("hideButtonRate");
    EXPECT_TRUE(shown("panelRate"));
    EXPECT_EQ(flag(saved::PopStatus.name), "PopON");
    EXPECT_EQ(engine().clock.timeScale, 0);
    for (const char* b : {"hideButtonPause", "hideButtonRate", "hideButtonShare"}) EXPECT_FALSE(shown(b)) << b;
    press("OnClose");
    for (const char* b : {"hideButtonPause", "hideButtonRate", "hideButtonShare"}) EXPECT_TRUE(shown(b)) << b;
    EXPECT_EQ(engine().clock.timeScale, 1);
    EXPECT_EQ(newEventsIn(scene::GAME_Snake), (std::vector<std::string>{"_RateUI_Show", "_RateUI_Hide"}));
}

TEST_F(RatePromptTest, WithoutAPromptOnScreenTheCallsDoNothing) {
    open(scene::HOME);
    step();
    const std::string before = flag(saved::PopStatus.name);
    RateManager::ShowRateUI();
    RateManager::HideRateUI();
    RateManager::ShowShareUI();
    RateManager::ShowShareUI2();
    RateManager::HideShareUI();
    step();
    EXPECT_EQ(counter(saved::RateUsClosed.name), 0);
    for (const std::string& e : events()) {
        EXPECT_EQ(e.find("_RateUI"), std::string::npos) << e;
        EXPECT_EQ(e.find("_SharePromo"), std::string::npos) << e;
    }
    EXPECT_EQ(flag(saved::PopStatus.name), before);
    EXPECT_EQ(RateManager::self, nullptr);
}

}  // namespace
}  // namespace engagement_test
