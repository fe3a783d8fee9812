// SPDX-License-Identifier: MIT
#include "ShopTest.h"
#include "frontend/SetupArt.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

using shop_test::ShopTest;

namespace {

// Checks how the shop moves between its tabs and the pages inside them. The fixture's shown()
// finds the one active page of a row and reports a second one as a failure, so each check also
// proves that the other pages are hidden. Each tab keeps its own page position while the tests tap
// on, and the expected numbers build on that.
TEST_F(ShopTest, OpensOnTheFirstTabAndShowsTheBalance) {
    eng::Prefs::SetInt(saved::star.name, 37);
    open(scene::SNAKE_Shop);
    step();
    EXPECT_EQ(shown("tabsMenu", 3), 0);
    EXPECT_EQ(shown("charactersMenu", 4), 0);
    EXPECT_EQ(shown("boardMenu", 2), 0);  // ready for when its tab opens
    EXPECT_EQ(starLabel(), "37");
    EXPECT_FALSE(obj("starMenu").activeSelf());
}

TEST_F(ShopTest, TabsSelectTheirPageAndLook) {
    for (int t : {1, 2, 0, 2}) {
        tap("tabsBtn" + std::to_string(t));
        EXPECT_EQ(shown("tabsMenu", 3), t);
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(spriteOf("tabsBtn" + std::to_string(b)),
                      b == t ? frontend::setupSprite::kTabOn : frontend::setupSprite::kTabOff);
    }
    // Four taps give four events, the return to tab 2 included.
    EXPECT_EQ(screenEvents(), std::vector<std::string>(4, "_Tab_Switch"));
    // Tab indices past either end wrap around.
    struct Row {
        int set, expected;
    };
    // With three tabs, 3 lands on 0 and -1 on 2.
    for (Row r : {Row{3, 0}, Row{-1, 2}}) {
        shop().TabsIndex(r.set);
        EXPECT_EQ(shop().TabsIndex(), r.expected);
        EXPECT_EQ(shown("tabsMenu", 3), r.expected);
    }
}

TEST_F(ShopTest, PageArrowsWrapAround) {
    struct Row {
        const char* tab;
        const char* arrow;
        const char* pages;
        int count;
        std::vector<int> expected;
        const char* event;
    };
    // The rows depend on their order, as each starts on the page the previous one left. Going back
    // from page 0 gives 3, 2, 1, 0, 3, so the forward row starts at 3 and its first tap wraps to
    // 0. The boards end their first row on 1, and the step back leads to 0.
    const Row rows[] = {
        {"tabsBtn0", "NextCharactersMenu-1", "charactersMenu", 4, {3, 2, 1, 0, 3}, "_Character_Next"},
        {"tabsBtn0", "NextCharactersMenu+1", "charactersMenu", 4, {0, 1, 2, 3, 0}, "_Character_Next"},
        {"tabsBtn1", "NextBoardMenu+1", "boardMenu", 2, {1, 0, 1}, nullptr},
        {"tabsBtn1", "NextBoardMenu-1", "boardMenu", 2, {0, 1, 0}, nullptr},
    };
    for (const Row& r : rows) {
        tap(r.tab);
        // Takes away the tab switch, so that only the arrows' events are counted.
        screenEvents();
        for (int want : r.expected) {
            tap(r.arrow);
            EXPECT_EQ(shown(r.pages, r.count), want) << r.arrow;
        }
        auto logged = screenEvents();
        // A row with no event expects an empty list: the board arrows log nothing, while the
        // character arrows log once per tap.
        EXPECT_EQ(logged, r.event ? std::vector<std::string>(r.expected.size(), r.event) : std::vector<std::string>{})
            << r.arrow;
    }
}

}  // namespace
