// SPDX-License-Identifier: MIT
#include <filesystem>
#include "frontend/setup/MainManager.h"
#include "frontend/setup/SetupTest.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "snakes/SnakesArt.h"

using setup_test::SetupTest;

namespace {

// Buys in the shop, then walks to the setup screen as a player would.
class KeepAcrossScreensTest : public SetupTest {
protected:
    // The item buttons sit under their tab's page, so the tab has to be tapped before an item on
    // it can be.
    void openShop(const std::string& tab) {
        open(scene::SNAKE_Shop);
        step();
        tap(tab);
    }
    // The characters the seat-0 arrows pass through, in order, from the first.
    std::vector<std::string> characterCycle() {
        // Steps forward until the first face comes round again, so each character is listed once
        // and the starting one is not repeated. The walk ends only because the arrows wrap.
        std::vector<std::string> seen{face(0)};
        for (;;) {
            tapSeatArrow(0, +1);
            if (face(0) == seen.front()) return seen;
            seen.push_back(face(0));
        }
    }
};

TEST_F(KeepAcrossScreensTest, ABoughtCharacterJoinsTheNextSetupInItsPlace) {
    std::vector<std::string> free;
    for (int n = 0; n < snakes::kFreeCharacters; ++n) free.push_back(snakes::characterSprite(n));
    EXPECT_EQ(characterCycle(), free);

    // The balance has to cover both purchases below, since the second is paid from what the first
    // leaves.
    eng::Prefs::SetInt(saved::star.name, 1000);
    openShop("tabsBtn0");
    tap("Canvas/Pages/tabsMenu0/charactersMenu0/8");
    click("ConfirmBuy");
    // Two steps from page 0 lead to charactersMenu2, where item 10 is.
    tap("NextCharactersMenu+1");
    tap("NextCharactersMenu+1");
    tap("Canvas/Pages/tabsMenu0/charactersMenu2/10");
    click("ConfirmBuy");
    // Without this purchase the longer cycle expected below would have no ground, so the test
    // stops here.
    ASSERT_EQ(eng::Prefs::GetInt(saved::isPlayerUnlock.key(10)), 1);

    reopen();
    // Bought characters follow the free ones in number order: 8, then 10, with the unbought 9 left
    // out.
    auto expected = free;
    expected.push_back(snakes::characterSprite(8));
    expected.push_back(snakes::characterSprite(10));
    EXPECT_EQ(characterCycle(), expected);
}

TEST_F(KeepAcrossScreensTest, StarsAndPurchasesSurviveARestart) {
    storage_test::TempDir dir;
    eng::Prefs::open(dir.str());
    eng::Prefs::SetInt(saved::star.name, 100);
    eng::Prefs::Save();
    openShop("tabsBtn1");
    tap("NextBoardMenu+1");
    tap("Canvas/Pages/tabsMenu1/boardMenu1/2");
    click("ConfirmBuy");
    // The remainder is read back instead of worked out from a price, so the test holds for
    // whatever the board costs. The check after it makes sure that something was spent.
    const int left = eng::Prefs::GetInt(saved::star.name);
    ASSERT_LT(left, 100);

    // A restart: the store closes with the process and opens again.
    eng::Prefs::close();
    eng::Prefs::open(dir.str());
    reopen();
    EXPECT_EQ(starLabel(), std::to_string(left));
    tap("SubmitGame");
    tap("BoardSelect-1");
    EXPECT_TRUE(obj("btnStart").activeSelf());
    EXPECT_EQ(eng::Prefs::GetInt(saved::isBoardUnlock.key(2)), 1);
}

}  // namespace
