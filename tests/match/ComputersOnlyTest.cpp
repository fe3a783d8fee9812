// SPDX-License-Identifier: MIT
// A match with nobody at it plays by itself: the timed rate-us and share offers, which stop the
// clock until a person closes them, are not shown, and the match runs to its game-over panel.
// With one person seated they still come.
#include <algorithm>
#include "engagement/Rate/RateManager.h"
#include "ludo/LudoTest.h"
#include "settings/SceneNames.h"
#include "snakes/SnakeMatchTest.h"

namespace {

using Orlix::OxRate::RateManager;

constexpr float kPastBothOffers = 140 + 180 + 40;  // the two offers' delays and the ads' start

bool offerEvent(const std::string& e) {
    return e.find("_RateUI_Show") != e.npos || e.find("_SharePromo_Show") != e.npos;
}

struct Seating {
    bool person;  // seat 0 is a person's
    bool offers;  // the timed offers come
};
const Seating kSeatings[] = {{false, false}, {true, true}};

// Either game's fixture, seated by the test.
template <class Game>
class ComputersOnly : public Game, public ::testing::WithParamInterface<Seating> {
protected:
    // Runs past both offers' delays: they came, and stopped the game, only with a person seated.
    void expectOffersAsSeated() {
        bool shown = false;
        this->runUntil([&] { return shown = RateManager::RateUsIsVisible(); }, kPastBothOffers);
        const auto e = this->events();
        EXPECT_EQ(std::any_of(e.begin(), e.end(), offerEvent), this->GetParam().offers);
        EXPECT_EQ(shown, this->GetParam().offers);
    }
};

class LudoComputersOnly : public ComputersOnly<ludo_test::LudoTest> {
protected:
    // The four colours' switches on the menu, then the four-player button, as a person does it.
    void seatByPointer(bool redIsPerson) {
        MainMenu::howManyPlayers = 0;
        open(scene::MENU_Ludo);
        step();
        for (const char* c : {"RED", "GREEN", "BLUE", "YELLOW"})
            if (!(redIsPerson && std::string(c) == "RED")) click(std::string("ToggleComputer") + c);
        click("Player_4");
        step();
        ASSERT_EQ(scene(), scene::GAME_Ludo);
    }
};

TEST_P(LudoComputersOnly, OffersOnlyWhenAPersonSits) {
    seatByPointer(GetParam().person);
    expectOffersAsSeated();
}

INSTANTIATE_TEST_SUITE_P(Seats, LudoComputersOnly, ::testing::ValuesIn(kSeatings));

TEST_F(LudoComputersOnly, FourComputersRunToTheGameOverPanelUntouched) {
    seatByPointer(false);
    ASSERT_TRUE(runUntil([&] { return gm().UIGameOver->activeSelf(); }, 20000));
    const auto e = events();
    EXPECT_FALSE(std::any_of(e.begin(), e.end(), offerEvent));
    EXPECT_EQ(gm().playTurn, "NONE");
}

class SnakesComputersOnly : public ComputersOnly<snakes_test::SnakeMatchTest> {
protected:
    void seatByPointer(bool firstIsPerson) {
        open(scene::GAME_Snake);
        std::vector<bool> ai(8, true);
        ai[0] = !firstIsPerson;
        setUpByPointer(8, ai);
    }
};

TEST_P(SnakesComputersOnly, OffersOnlyWhenAPersonSits) {
    seatByPointer(GetParam().person);
    expectOffersAsSeated();
}

INSTANTIATE_TEST_SUITE_P(Seats, SnakesComputersOnly, ::testing::ValuesIn(kSeatings));

TEST_F(SnakesComputersOnly, EightComputersRunToTheGameOverPanelUntouched) {
    seatByPointer(false);
    ASSERT_TRUE(runUntil([&] { return obj("GameOver").activeInHierarchy(); }, 3600));
    const auto e = events();
    EXPECT_FALSE(std::any_of(e.begin(), e.end(), offerEvent));
}

}  // namespace
