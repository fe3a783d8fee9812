// SPDX-License-Identifier: MIT
#include "SetupTest.h"
#include "frontend/setup/AiController.h"
#include "settings/SavedSettings.h"
#include "snakes/PlayerInfo.h"
#include "snakes/SnakesArt.h"

using setup_test::SetupTest;
using snakes::backgroundSprite;
using snakes::characterSprite;

namespace {

// Covers the seat page of the snakes setup: how many seats play, the character, background and
// computer choice of each, and the hand-over to the match pieces on SubmitGame. The tests begin
// with seat 0 alone, add seats with tapCount, change them by tapping, and read the result from the
// pictures and from mm(). Seats are numbered from 0 and start on the character of their own
// number, so seat 2 begins with character 2.
TEST_F(SetupTest, StartsWithOneSeatOnItsDefaults) {
    EXPECT_EQ(countLabel(), "1");
    EXPECT_EQ(face(0), characterSprite(0));
    EXPECT_EQ(back(0), backgroundSprite(0));
    for (int seat = 1; seat < 8; ++seat) EXPECT_FALSE(seatShown(seat)) << seat;
    EXPECT_TRUE(obj("mainManager/character").activeSelf());
    EXPECT_FALSE(obj("mainManager/board").activeSelf());
    EXPECT_FALSE(obj("gameManager").activeSelf());
    EXPECT_EQ(eng::Prefs::GetString(saved::PopStatus.name), "PopON");
}

TEST_F(SetupTest, CountArrowsStopAtOneAndEightSeats) {
    struct Row {
        int step, taps;
        const char* label;
        // The index of the last seat, one less than the label: four seats go with 3. PlayerCount()
        // gives this index too, not the number of seats.
        int lastShown;
    };
    // From one seat: down stays, up adds, up past eight stays at eight, and back down.
    for (Row r : {Row{-1, 1, "1", 0}, Row{+1, 3, "4", 3}, Row{+1, 6, "8", 7}, Row{-1, 2, "6", 5}, Row{-1, 9, "1", 0}}) {
        // Each row goes on from the one before. Six taps up from four seats would make ten but
        // stop at eight; nine down from six stop at one.
        for (int k = 0; k < r.taps; ++k) tapCount(r.step);
        EXPECT_EQ(countLabel(), r.label);
        EXPECT_EQ(mm().PlayerCount(), r.lastShown);
        for (int seat = 0; seat < 8; ++seat) {
            EXPECT_EQ(seatShown(seat), seat <= r.lastShown) << r.label << " seat " << seat;
            EXPECT_EQ(obj("ai" + std::to_string(seat)).activeSelf(), seat <= r.lastShown)
                << r.label << " seat " << seat;
        }
    }
    // Every arrow tap plays the tap clip.
    EXPECT_FALSE(plays().empty());
}

TEST_F(SetupTest, ReaddedSeatsStartOverAndKeptSeatsKeepTheirChoices) {
    for (int k = 0; k < 2; ++k) tapCount(+1);  // three seats
    // Seat 0 and seat 2 get the same three changes, so the seat that stays can be compared with
    // the one that is taken away.
    for (int seat : {0, 2}) {
        tapSeatArrow(seat, +1);
        tap("mainManager/character/" + std::to_string(seat));
        tap("ai" + std::to_string(seat));
    }
    EXPECT_EQ(face(2), characterSprite(3));
    EXPECT_EQ(back(2), backgroundSprite(3));
    EXPECT_TRUE(mm()._playersAi[2]);

    // From three seats to two and back, which removes and returns seat 2 alone.
    tapCount(-1);
    tapCount(+1);
    // Seat 2 came back on its defaults, a person again; seat 0 stayed and kept everything.
    EXPECT_EQ(face(2), characterSprite(2));
    EXPECT_EQ(back(2), backgroundSprite(2));
    EXPECT_FALSE(mm()._playersAi[2]);
    // The toggle keeps its own state beside the manager's flag, and both must be reset or the
    // picture would disagree with the seat.
    EXPECT_FALSE(obj("ai2").get<AiController>()->IsEnable());
    EXPECT_EQ(face(0), characterSprite(1));
    EXPECT_EQ(back(0), backgroundSprite(1));
    EXPECT_TRUE(mm()._playersAi[0]);
    // Its background cycle starts again from its own default.
    tap("mainManager/character/2");
    // Default 2 and one tap give 3; a cycle that carried on from the earlier choice would give 4.
    EXPECT_EQ(back(2), backgroundSprite(3));
}

TEST_F(SetupTest, CharacterArrowsWrapOverTheFreeCharacters) {
    struct Row {
        int step, taps, expected;
    };
    // Seat 0 from character 0; with nothing bought the list holds the eight free ones.
    for (Row r : {Row{-1, 1, 7}, Row{+1, 1, 0}, Row{+1, 7, 7}, Row{+1, 1, 0}}) {
        // One step back from 0 wraps to 7 and one forward returns to 0; seven more reach 7, and
        // the next wraps again.
        for (int k = 0; k < r.taps; ++k) tapSeatArrow(0, r.step);
        EXPECT_EQ(face(0), characterSprite(r.expected)) << r.step << " x" << r.taps;
    }
    // Another seat starts from its own character; two seats may show the same one.
    tapCount(+1);
    // Seat 1 begins on character 1, so one step back gives 0, the same as seat 0.
    tapSeatArrow(1, -1);
    EXPECT_EQ(face(1), characterSprite(0));
    EXPECT_EQ(face(0), characterSprite(0));
}

TEST_F(SetupTest, BackgroundsCycleAndWrap) {
    tapCount(+1);
    tapCount(+1);
    for (int k = 1; k <= 8; ++k) {
        tap("mainManager/character/2");
        // For seat 2, k = 5 gives background 7, k = 6 wraps to 0 and k = 8 is back on the starting
        // 2.
        EXPECT_EQ(back(2), backgroundSprite((2 + k) % 8)) << k;
    }
}

TEST_F(SetupTest, ComputerToggleSwitchesPictureAndFlag) {
    auto& toggle = obj("ai0");
    auto* img = toggle.get<eng::UIImage>();
    auto& ai = *toggle.get<AiController>();
    // The third tap shows that the toggle can be switched on again after being switched off.
    for (bool expected : {true, false, true}) {
        tap(&toggle);
        EXPECT_EQ(ai.IsEnable(), expected);
        EXPECT_EQ(mm()._playersAi[0], expected);
        EXPECT_EQ(img->sprite, ai.sprites[expected ? 1 : 0]);
    }
}

TEST_F(SetupTest, ButtonsDipOrSwellWhilePressedAndActOnRelease) {
    struct Row {
        const char* button;
        float pressed;
    };
    // SubmitGame has to be the last row, because releasing it leaves the seat page and its
    // buttons.
    for (Row r : {Row{"NextSelectPlayerCount+1", 0.9f}, Row{"ai0", 0.9f}, Row{"SubmitGame", 1.05f}}) {
        auto& o = obj(r.button);
        engine().input.queuePointer(true, eng::Pointer::screenCentre(o), o.id);
        step();
        EXPECT_FLOAT_EQ(o.localScale.x, r.pressed) << r.button;
        // The two kinds of button differ in z as well: a dip to 0.9 leaves it at 1, while the
        // swell to 1.05 takes it along.
        EXPECT_FLOAT_EQ(o.localScale.z, r.pressed > 1 ? 1.05f : 1.f) << r.button;
        engine().input.queuePointer(false, eng::Pointer::screenCentre(o), o.id);
        step();
        EXPECT_FLOAT_EQ(o.localScale.x, 1) << r.button;
    }
    // The releases did their work too: the count went from one to two and the board page opened.
    EXPECT_EQ(countLabel(), "2");
    EXPECT_TRUE(obj("mainManager/board").activeSelf());
}

TEST_F(SetupTest, SubmitHandsTheSeatsToTheMatchPieces) {
    for (int k = 0; k < 2; ++k) tapCount(+1);  // three seats
    tapSeatArrow(1, +1);
    tap("mainManager/character/2");
    tap("ai2");
    tap("SubmitGame");

    for (int seat = 0; seat < 8; ++seat) {
        auto& piece = obj("gameManager/Players" + std::to_string(seat));
        EXPECT_EQ(piece.activeSelf(), seat < 3) << seat;
        // An unused piece only has to be hidden; its picture and computer flag are not looked at.
        if (seat >= 3) continue;
        // The seat page is hidden by now but keeps its pictures, so the pieces can be compared
        // with it directly.
        EXPECT_EQ(piece.get<eng::SpriteRenderer>()->sprite->name, face(seat));
        EXPECT_EQ(piece.child("PlayersPiecesBackGround")->get<eng::SpriteRenderer>()->sprite->name, back(seat));
        EXPECT_EQ(piece.get<PlayerInfo>()->isAi, seat == 2);
    }
    // Fixed numbers, because the loop only compares the two sides with each other: seat 1 went
    // from character 1 to 2, seat 2 from background 2 to 3.
    EXPECT_EQ(face(1), characterSprite(2));
    EXPECT_EQ(back(2), backgroundSprite(3));
    EXPECT_TRUE(obj("mainManager/board").activeSelf());
    EXPECT_FALSE(obj("mainManager/character").activeSelf());

    // Back returns to the seat page with every choice kept.
    pressBack();
    EXPECT_TRUE(obj("mainManager/character").activeSelf());
    EXPECT_FALSE(obj("mainManager/board").activeSelf());
    EXPECT_EQ(countLabel(), "3");
    EXPECT_EQ(face(1), characterSprite(2));
}

}  // namespace
