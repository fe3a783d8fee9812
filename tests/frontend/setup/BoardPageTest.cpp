// SPDX-License-Identifier: MIT
#include "SetupTest.h"
#include "frontend/SetupArt.h"
#include "frontend/setup/IsBoughtBoardGame.h"
#include "platform/input/TouchArea.h"
#include "settings/SavedSettings.h"
#include "snakes/SnakesArt.h"

using setup_test::SetupTest;

namespace {

// Covers the board page of the snakes setup: stepping through the boards, buying one with stars,
// going back to the seats and starting the match. SetUp passes the seat page through SubmitGame,
// so the tests begin with the boards in view. Stars and unlocked boards are saved values: the
// tests write them before a tap and read them back after it, then check that previews, price tags
// and the Start button agree with them.
class BoardPageTest : public SetupTest {
protected:
    void SetUp() override {
        SetupTest::SetUp();
        tap("SubmitGame");
        screenEvents();
    }
    // Gives the index of the board whose preview is switched on, or -1 if there is none. The loop
    // doesn't stop at the first hit, so a second active preview fails the test instead of going
    // unnoticed.
    int shownPreview() {
        int shown = -1;
        for (int b = 0; b < 3; ++b)
            if (obj("boardSelectionSp" + std::to_string(b)).activeSelf()) {
                EXPECT_EQ(shown, -1) << "two previews at once";
                shown = b;
            }
        return shown;
    }
    bool startShown() { return obj("btnStart").activeSelf(); }
    void giveStars(int n) { eng::Prefs::SetInt(saved::star.name, n); }
};

TEST_F(BoardPageTest, ArrowsWrapAndOnlyPlayableBoardsShowStart) {
    // With board 2 unlocked and board 0 free, only board 1 lacks the Start button. The first step
    // goes down from 0 and wraps to 2, the last goes up from 2 and wraps to 0.
    eng::Prefs::SetInt(saved::isBoardUnlock.key(2), 1);
    struct Row {
        const char* arrow;
        int board;
        bool start;
    };
    for (Row r : {Row{"BoardSelect-1", 2, true}, Row{"BoardSelect-1", 1, false}, Row{"BoardSelect-1", 0, true},
                  Row{"BoardSelect+1", 1, false}, Row{"BoardSelect+1", 2, true}, Row{"BoardSelect+1", 0, true}}) {
        tap(r.arrow);
        EXPECT_EQ(shownPreview(), r.board) << r.arrow;
        EXPECT_EQ(mm().SelectedboardSpIndex(), r.board);
        EXPECT_EQ(startShown(), r.start) << "board " << r.board;
    }
}

// The arrow at the top left and the back key take the same step back to the seats, which keep
// what was chosen.
TEST_F(BoardPageTest, BackArrowAndBackKeyReturnToTheSeatsAsTheyWere) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key ? "back key" : "back arrow");
        // Without a fresh start the second round would begin with two seats and a changed face,
        // and the label would no longer read "2".
        reopen();
        tapCount(+1);
        tapSeatArrow(1, +1);
        const std::string chosen = face(1);
        tap("SubmitGame");
        ASSERT_TRUE(obj("mainManager/board").activeSelf());
        if (key)
            pressBack();
        else
            tap("mainManager/board/Back");
        EXPECT_TRUE(obj("mainManager/character").activeSelf());
        EXPECT_FALSE(obj("mainManager/board").activeSelf());
        EXPECT_EQ(countLabel(), "2");
        EXPECT_EQ(face(1), chosen);
    }
}

TEST_F(BoardPageTest, BoardZeroIsNeverForSale) {
    auto& tag = obj(boardButton(0));
    EXPECT_EQ(tag.get<eng::UIImage>()->sprite->name, frontend::setupSprite::kOwned);
    EXPECT_FALSE(obj(boardButton(0) + "/costLabel").activeSelf());
    // More than enough stars, so the unchanged balance shows that the tag refuses the sale and not
    // that the money ran out.
    giveStars(500);
    plays();
    tap(&tag);
    EXPECT_EQ(eng::Prefs::GetInt(saved::star.name), 500);
    EXPECT_TRUE(plays().empty());
}

TEST_F(BoardPageTest, ExactBalanceBuysTheBoardInOneCommitAndShowsStart) {
    tap("BoardSelect+1");
    ASSERT_FALSE(startShown());
    auto& tag = obj(boardButton(1));
    const int price = tag.get<IsBoughtBoardGame>()->Cost;
    EXPECT_EQ(obj(boardButton(1) + "/costLabel").get<eng::UIText>()->text, std::to_string(price));
    // Exactly the price, the smallest balance that must be accepted: it leaves 0, and a rule
    // asking for more than the price would fail here.
    giveStars(price);
    plays();

    tap(&tag);
    // The default of -1 tells a saved 0 from a balance that was never written.
    EXPECT_EQ(eng::Prefs::GetInt(saved::star.name, -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt(saved::isBoardUnlock.key(1)), 1);
    EXPECT_EQ(starLabel(), "0");
    EXPECT_TRUE(startShown());
    EXPECT_EQ(tag.get<eng::UIImage>()->sprite->name, frontend::setupSprite::kOwned);
    EXPECT_FALSE(obj(boardButton(1) + "/costLabel").activeSelf());
    // The button's own sound, then the purchase sound; no event for a purchase here.
    auto heard = plays();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].source, "1");
    EXPECT_EQ(heard[1].source, "mainManager");
    EXPECT_TRUE(screenEvents().empty());

    // Bought: a second tap does nothing, not even its sound.
    giveStars(500);
    tap(&tag);
    EXPECT_EQ(eng::Prefs::GetInt(saved::star.name), 500);
    EXPECT_TRUE(plays().empty());
}

TEST_F(BoardPageTest, TooFewStarsOpenThePanelOverAFrozenScreen) {
    tap("BoardSelect-1");  // board 2
    const int price = obj(boardButton(2)).get<IsBoughtBoardGame>()->Cost;
    // One star short is the largest balance that must be refused; with the exact balance tested
    // above, this pins the limit from both sides.
    giveStars(price - 1);
    tap(boardButton(2));
    EXPECT_TRUE(obj("starMenu").activeSelf());
    EXPECT_EQ(eng::Prefs::GetInt(saved::star.name), price - 1);
    EXPECT_EQ(eng::Prefs::GetInt(saved::isBoardUnlock.key(2)), 0);
    EXPECT_EQ(screenEvents(), std::vector<std::string>{"_NoCoins_Select"});
    // Behind the panel nothing takes the finger; the panel's own button does.
    for (const char* behind : {"BoardSelect+1", "BoardSelect-1"})
        EXPECT_FALSE(obj(behind).get<eng::TouchArea>()->enabled()) << behind;
    // A tap on the covered arrow must leave board 2 in place; once the panel is closed, the same
    // tap moves on from 2 and wraps to 0.
    tap("BoardSelect+1");
    EXPECT_EQ(shownPreview(), 2);

    tap("ResumeBtnShopGame");
    EXPECT_FALSE(obj("starMenu").activeSelf());
    EXPECT_EQ(screenEvents(), (std::vector<std::string>{"_NoCoins_Select", "_NoCoins_Ok"}));
    tap("BoardSelect+1");
    EXPECT_EQ(shownPreview(), 0);
}

TEST_F(BoardPageTest, StartSavesTheBoardAndHandsOverAfterATenthOfASecond) {
    eng::Prefs::SetInt(saved::isBoardUnlock.key(2), 1);
    tap("BoardSelect-1");
    tap("btnStart");
    EXPECT_EQ(eng::Prefs::GetInt(saved::SelectedBoard.name, -1), 2);
    // The match has its board as soon as Start is tapped; only the change from mainManager to
    // gameManager waits for the delay.
    EXPECT_EQ(obj("gameManager/boardSp").get<eng::SpriteRenderer>()->sprite->name, snakes::boardSprite(2));
    EXPECT_TRUE(obj("mainManager").activeSelf());

    // 0.1 s of game time later the setup hides and the match runs.
    step(3);
    EXPECT_FALSE(obj("mainManager").activeSelf());
    EXPECT_TRUE(obj("gameManager").activeSelf());
    // The setup runs with this flag at "PopON", so the hand-over has to turn it off as well as
    // hide the screen.
    EXPECT_EQ(eng::Prefs::GetString(saved::PopStatus.name), "PopOFF");
    EXPECT_EQ(eng::Prefs::GetInt(saved::GameStartSnake.name), 1);
}

}  // namespace
