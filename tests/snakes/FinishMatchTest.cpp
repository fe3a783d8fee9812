// SPDX-License-Identifier: MIT
// "Finish" once every person's seat has finished: the remaining seats are played out at once with
// the rolls their die would have drawn, so the places and the stars are those of the match played
// to its end turn by turn, and the podium shows.
#include <gtest/gtest.h>
#include <algorithm>
#include "SnakeMatchTest.h"
#include "platform/core/Random.h"
#include "platform/core/Rig.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace snakes_test {
namespace {

struct Outcome {
    std::vector<int> places;
    int stars = 0;  // earned in the match
    bool operator==(const Outcome&) const = default;
};

class FinishMatchTest : public SnakeMatchTest {
protected:
    bool finishShown() { return obj("FinishMatch").activeInHierarchy(); }

    // Seat 0 is a person at square 94 who finishes with a rigged six; seats 1 to 4 are computers.
    // Then the rest plays out turn by turn, or at once by "Finish".
    Outcome play(bool pressFinish) {
        eng::RandomSource::seed(eng::RandomSource::seedValue());  // both runs draw the same dice
        open(scene::GAME_Snake);
        setUpByPointer(5, {false, true, true, true, true});
        step(2);  // the match starts
        const int before = saved::star.get();
        EXPECT_FALSE(finishShown()) << "a person still plays";
        place(0, 94);
        eng::Rig::set("snakes", {6});
        release();
        EXPECT_TRUE(runUntil([&] { return !closeOffers() && piece(0).finish && finishShown(); }, 60));
        if (pressFinish) {
            click("FinishMatch");
            step();
            EXPECT_FALSE(finishShown()) << "taken once: the button goes";
        }
        EXPECT_TRUE(runUntil([&] { return !closeOffers() && obj("GameOver").activeInHierarchy(); }, 3600));
        EXPECT_FALSE(finishShown());
        advance(6);  // the stars land, the pieces reach the podium
        while (closeOffers()) step();
        Outcome o;
        for (int seat = 0; seat < 5; ++seat) {
            o.places.push_back(piece(seat).PlayerRate());
            const eng::Vec3 at = piece(seat).gameObject().position();
            EXPECT_NEAR(at.x, -1.743395f + 0.5f * (piece(seat).PlayerRate() - 1), 1e-3) << seat;
            EXPECT_NEAR(at.y, 2.8f, 1e-3) << seat;
        }
        o.stars = saved::star.get() - before;
        return o;
    }
};

TEST_F(FinishMatchTest, PlaysTheRestOutAsTheTurnsWouldHave) {
    const Outcome turnByTurn = play(false);
    const Outcome atOnce = play(true);
    EXPECT_EQ(atOnce, turnByTurn);
    EXPECT_EQ(atOnce.places[0], 1);
    EXPECT_GT(atOnce.stars, 0);
}

TEST_F(FinishMatchTest, WithNoPersonItIsThereFromTheFirstRoll) {
    open(scene::GAME_Snake);
    setUpByPointer(4, std::vector<bool>(4, true));
    step();
    ASSERT_TRUE(runUntil([&] { return finishShown(); }, 5));
    click("FinishMatch");
    ASSERT_TRUE(runUntil([&] { return obj("GameOver").activeInHierarchy(); }, 5));
    std::vector<int> places;
    for (int seat = 0; seat < 4; ++seat) places.push_back(piece(seat).PlayerRate());
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace snakes_test
