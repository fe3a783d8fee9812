// SPDX-License-Identifier: MIT
// A whole match played on the keyboard alone, from the loader to the game-over panel and home.
#include "SnakeMatchTest.h"
#include "platform/input/Focus.h"
#include "settings/SceneNames.h"

namespace snakes_test {
namespace {

using eng::Focus;
using eng::Key;

TEST_F(SnakeMatchTest, AWholeMatchByKeysAloneFromTheLoaderBackHome) {
    ASSERT_TRUE(openMenuByKeys(scene::MENU_Snake));
    ASSERT_TRUE(pressByKeys("OpenLevel_GAME_Snake"));
    ASSERT_TRUE(runUntil([&] { return !closeOffers(true) && scene() == scene::GAME_Snake; }, 30));
    step();
    ASSERT_TRUE(pressByKeys("NextSelectPlayerCount+1"));  // two seats, both people
    ASSERT_TRUE(pressByKeys("SubmitGame"));
    step();
    ASSERT_TRUE(pressByKeys("btnStart"));
    ASSERT_TRUE(runUntil([&] { return obj("gameManager").activeInHierarchy(); }, 5));
    int rolls = 0, late = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            if (closeOffers(true) || gm().Win || !waiting()) return gm().Win;
            // The roll hint takes the focus on a person's turn (once it shows, at the end of the
            // frame the turn came in): Space is the tap on the board.
            if (Focus::focused() != find("TapHint")) {
                EXPECT_LT(++late, 2) << (Focus::focused() ? eng::pathOf(Focus::focused()) : "none");
                return false;
            }
            late = 0;
            key(Key::Space);
            EXPECT_TRUE(gm().Rolling || gm().Win);
            ++rolls;
            return false;
        },
        3600));
    EXPECT_GT(rolls, 4);
    ASSERT_TRUE(runUntil([&] { return !closeOffers(true) && obj("GameOver").activeInHierarchy(); }, 30));
    advance(1);
    while (closeOffers(true)) step();
    ASSERT_TRUE(pressByKeys("GameOverCanvas/GameOver/Card/" + std::string(scene::Splash_HOME)));
    ASSERT_TRUE(continueByKeys());
    EXPECT_EQ(scene(), scene::HOME);
}

}  // namespace
}  // namespace snakes_test
