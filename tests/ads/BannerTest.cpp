// SPDX-License-Identifier: MIT
// Banners on the match screens and the shop, and the menu banner: where they appear, that no
// banner sits on a control a player needs, and their release.
#include <set>
#include "AdsTest.h"
#include "ads/AdMenu.h"
#include "platform/input/Button.h"
#include "platform/input/TouchArea.h"
#include "settings/GameSettings.h"
#include "support/Pictures.h"

namespace ads_test {
namespace {

class BannerTest : public AdsTest {
protected:
    static bool isAd(const eng::GameObject* o) {
        for (; o; o = o->parent())
            if (o->name.rfind("__ad", 0) == 0) return true;
        return false;
    }
    // The controls a banner lies on: every point (8 px apart) where an ad takes the finger and,
    // with the ads out of the way, a control of the game would.
    std::set<std::string> coveredControls() {
        std::vector<eng::Vec2> onAds;
        for (float y = 2; y < 864; y += 8)
            for (float x = 2; x < 540; x += 8)
                if (isAd(eng::Pointer::hitTest({x, y}))) onAds.push_back({x, y});
        std::vector<eng::GameObject*> ads;
        for (auto& r : engine().roots())
            if (isAd(r.get()) && r->activeSelf()) ads.push_back(r.get());
        for (auto* a : ads) a->setActive(false);
        std::set<std::string> covered;
        for (eng::Vec2 p : onAds)
            if (eng::GameObject* under = eng::Pointer::hitTest(p)) covered.insert(eng::pathOf(under));
        for (auto* a : ads) a->setActive(true);
        return covered;
    }
};

TEST_F(BannerTest, EachScreenShowsItsBanners) {
    const struct {
        const char* scene;
        const char* medAds;
        bool primary, mediation;
    } cases[] = {
        {scene::GAME_Ludo, "ON", true, true},   {scene::GAME_Ludo, "OFF", true, false},
        {scene::GAME_Snake, "ON", true, true},  {scene::GAME_Snake, "OFF", true, false},
        {scene::SNAKE_Shop, "ON", true, false}, {scene::SNAKE_Shop, "OFF", true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        settings::game().MedAdsStatus = c.medAds;
        open(c.scene);
        advance(1.9f);
        EXPECT_EQ(requests("adRequest").size(), 0u) << c.scene;
        advance(0.7f);
        EXPECT_EQ(find("__ad_primary_banner__") != nullptr, c.primary) << c.scene << " " << c.medAds;
        EXPECT_EQ(find("__ad_mediation_banner__") != nullptr, c.mediation) << c.scene << " " << c.medAds;
        advance(40);
        EXPECT_EQ(count("adRequest", "primary", "banner"), 1u) << c.scene;
        EXPECT_EQ(count("adRequest", "mediation", "banner"), c.mediation ? 1u : 0u) << c.scene << " " << c.medAds;
        const Json first = requests("adRequest", "mediation", "banner").empty()
                               ? Json()
                               : requests("adRequest", "mediation", "banner")[0];
        if (c.mediation) EXPECT_EQ(first["extras"].value("adaptive_banner", ""), "true");
        TearDown();
    }
}

// Every screen with banners, banners loaded: none lies on a button, a token, a tab or an arrow.
// The Snakes & Ladders match is reached by pressing through its two setup pages, and starts
// before any banner exists (hiding none stops nothing).
TEST_F(BannerTest, NoBannerLiesOnAControl) {
    for (const char* scene : {scene::GAME_Ludo, scene::SNAKE_Shop, scene::HOME, scene::MENU_Ludo}) {
        SetUp();
        saved::npa.set(0);
        open(scene);
        advance(3);
        ASSERT_TRUE(find("__ad_primary_banner__") || find("__ad_primary_rect__")) << scene;
        EXPECT_EQ(coveredControls(), std::set<std::string>{}) << scene;
        TearDown();
    }
    saved::npa.set(0);
    open(scene::GAME_Snake);
    step();
    press("SubmitGame");
    press("btnStart");
    advance(1);
    ASSERT_TRUE(obj("gameManager").activeSelf());
    EXPECT_EQ(find("__ad_primary_banner__"), nullptr);
    advance(5);
    ASSERT_NE(find("__ad_primary_banner__"), nullptr);
    ASSERT_NE(find("__ad_mediation_banner__"), nullptr);
    EXPECT_EQ(coveredControls(), std::set<std::string>{}) << "match";

    SetUp();
    open(scene::GAME_Snake);
    advance(3);
    EXPECT_EQ(coveredControls(), std::set<std::string>{}) << "seat page";
    press("SubmitGame");
    step();
    EXPECT_EQ(coveredControls(), std::set<std::string>{}) << "board page";
}

// The menu banner: loaded at the top when the menu starts, "_Back" for the first back press
// only, and gone before the next screen starts when the player leaves by a game card.
TEST_F(BannerTest, TheMenuBannerLivesAsLongAsItsMenu) {
    saved::npa.set(0);
    open(scene::HOME);
    advance(1);
    EXPECT_EQ(logged(scene::HOME, "_AdRect_Loaded"), 1);
    eng::GameObject* rect = find("__ad_primary_rect__");
    ASSERT_NE(rect, nullptr);
    press(*rect->child("Ad"));
    step();
    EXPECT_EQ(logged(scene::HOME, "_AdRect_Opened"), 1);
    pressBack();
    pressBack();
    EXPECT_EQ(logged(scene::HOME, "_Back"), 1);
    EXPECT_EQ(comp<AdMenu>().BackClick, 2);
    press(scene::MENU_Ludo);
    EXPECT_EQ(scene(), scene::Splash_MenuLudo);
    EXPECT_EQ(count("adDestroy", "primary", "rect"), 1u);
    EXPECT_EQ(find("__ad_primary_rect__"), nullptr);
}

// A panel opened on the home screen is not covered by the menu banner: while the how-to pager
// or the privacy panel is up, its heading looks the same with the ads taken away, and the same
// banner (not a new one) is back when the panel closes.
TEST_F(BannerTest, AHomePanelIsNotCoveredByTheMenuBanner) {
    saved::npa.set(0);
    open(scene::HOME);
    advance(3);
    ASSERT_NE(find("__ad_primary_rect__"), nullptr);
    auto seenWithoutAds = [&](eng::Vec2 at) {
        std::vector<eng::GameObject*> ads;
        for (auto& r : engine().roots())
            if (isAd(r.get()) && r->activeSelf()) ads.push_back(r.get());
        for (auto* a : ads) a->setActive(false);
        const eng::Color c = testing_support::colourAt(testing_support::shot(), at);
        for (auto* a : ads) a->setActive(true);
        return c;
    };
    const struct {
        const char *opens, *panel, *heading, *closes;
    } panels[] = {{"HowToPlay", "Tutorial", "Heading", "CloseTutorial"},
                  {"ShowPrivacyUI", "UIPrivacy", "Title", "UserCancel"}};
    for (int round = 0; round < 2; ++round)
        for (const auto& p : panels) {
            press(p.opens);
            advance(0.5f);
            eng::GameObject& panel = obj(p.panel);
            ASSERT_TRUE(panel.activeInHierarchy()) << p.panel;
            const eng::Vec2 at = eng::Pointer::screenCentre(*panel.child(p.heading));
            EXPECT_EQ(testing_support::colourAt(testing_support::shot(), at), seenWithoutAds(at))
                << "the banner covers the heading of " << p.panel;
            press(p.closes);
            advance(0.5f);
            EXPECT_FALSE(panel.activeInHierarchy()) << p.panel;
            ASSERT_NE(find("__ad_primary_rect__"), nullptr);
            EXPECT_TRUE(find("__ad_primary_rect__")->activeInHierarchy()) << "back after " << p.panel;
        }
    EXPECT_EQ(count("adRequest", "primary", "rect"), 1u) << "the same banner throughout";
}

}  // namespace
}  // namespace ads_test
