// SPDX-License-Identifier: MIT
// A Snakes & Ladders match killed and continued: after the kill the home screen offers "Continue
// match"; the press, where the button is drawn, skips the setup and opens the board as it stood
// after the last hand-on, and the match then ends exactly as the same match played without the
// kill, with exactly the stars it would have paid: none twice (a six or a finish whose stars
// landed before the kill comes round again), none lost (stars in flight at the kill).
#include <functional>
#include "SnakeMatchTest.h"
#include "platform/core/Engine.h"
#include "platform/render/UI.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "settings/Stars.h"
#include "snakes/Star.h"
#include "support/Restart.h"

namespace snakes_test {
namespace {

struct Position {
    std::array<int, 8> square{}, place{};
    int turn = 0, rate = 0;
    std::vector<match::TurnRecord> turns;
    std::vector<std::string> luck;
    bool operator==(const Position&) const = default;
};

struct KillPoint {
    const char* name;
    std::function<bool(GameManagerSnake&)> now;
};

bool starsFlying() { return eng::engine().findObjectOfType<Star>() != nullptr; }

class SnakesResume : public SnakeMatchTest, public ::testing::WithParamInterface<KillPoint> {
protected:
    // Seats 1 and 3 are persons, seat 2 the computer: set up by pointer on the setup page.
    void openMatch() {
        open(scene::GAME_Snake);
        setUpByPointer(3, {false, true, false});
    }

    Position position() {
        Position p;
        for (int i = 0; i < 8; ++i) {
            p.square[size_t(i)] = piece(i).PlayerPos;
            p.place[size_t(i)] = piece(i).PlayerRate();
        }
        p.turn = gm().Index();
        p.rate = gm().rate;
        p.turns = gm().ledger().record().turns;
        if (gm().Win) p.luck = gm().ledger().luckLines();
        return p;
    }

    // The turn is handed on and its roll not yet counted: the board as the last move left it.
    bool handedOn() {
        return !gm().Win && (waiting() || gm().Rolling) &&
               gm().ledger().rolled() == gm().ledger().record().turns.size();
    }

    // Plays on frame by frame, the persons rolling with a finger lifted over the board, noting
    // the board at every hand-on, until `stop` holds or the last stars of the end have landed.
    void playUntil(const std::function<bool(GameManagerSnake&)>& stop) {
        runUntil(
            [&] {
                if (closeOffers()) return false;
                if (gm().Win) return obj("GameOver").activeInHierarchy() && !starsFlying();
                if (handedOn()) lastHandOn = position();
                if (stop(gm())) return true;
                if (waiting() && !gm().Players[size_t(gm().Index())]->isAi) release();
                return false;
            },
            3600);
    }
    void playToTheEnd() {
        playUntil([](GameManagerSnake&) { return false; });
        ASSERT_TRUE(gm().Win);
    }

    Position lastHandOn;
    storage_test::TempDir played, killed;
};

TEST_P(SnakesResume, GoesOnAfterAKillAsIfNeverInterrupted) {
    testing_support::startOn(played.str());
    openMatch();
    playToTheEnd();
    const Position uninterrupted = position();
    const int stars = saved::stars();
    ASSERT_GT(stars, 0);
    EXPECT_TRUE(saved::SavedMatchSnake.get().empty()) << "an ended match is not kept to continue";

    storage_test::TempDir first;
    testing_support::startOn(first.str());
    openMatch();
    playUntil(GetParam().now);
    ASSERT_FALSE(gm().Win);
    const Position before = lastHandOn;

    testing_support::killAndStartOn(first.str(), killed.str());
    open(scene::HOME);
    step();
    ASSERT_NE(find("ContinueMatch"), nullptr) << "the home screen offers the match";
    EXPECT_EQ(obj("Canvas/ContinueMatch/Details").get<eng::UIText>()->text.rfind("Snakes & Ladders · 3 seats · ", 0), 0u);
    click("ContinueMatch");
    step(2);
    ASSERT_EQ(scene(), scene::GAME_Snake);
    ASSERT_TRUE(obj("gameManager").activeInHierarchy()) << "straight to the board";
    EXPECT_FALSE(obj("mainManager").activeInHierarchy());
    EXPECT_EQ(position(), before) << "the board after the last hand-on";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(piece(i).isAi, i == 1);
        if (const int sq = piece(i).PlayerPos; sq > 0 && !piece(i).finish)
            EXPECT_LT(std::abs(piece(i).gameObject().position().y - anchor(sq).y), 1e-4f) << i;
    }

    playToTheEnd();
    EXPECT_EQ(position(), uninterrupted);
    EXPECT_EQ(saved::stars(), stars) << "every star paid once";
    EXPECT_TRUE(saved::SavedMatchSnake.get().empty());
    open(scene::HOME);
    step();
    EXPECT_EQ(find("ContinueMatch"), nullptr) << "an ended match is no longer offered";
}

INSTANTIATE_TEST_SUITE_P(
    Kills, SnakesResume,
    ::testing::Values(
        KillPoint{"AfterTheFirstHandOn",
                  [](GameManagerSnake& g) {
                      const auto& l = g.ledger();
                      return l.record().turns.size() >= 1 && (g.DiceTime || g.Rolling) &&
                             l.rolled() == l.record().turns.size();
                  }},
        KillPoint{"WhileASixsStarsFly",
                  [](GameManagerSnake& g) { return g.Number == 6 && !g.Rolling && !g.DiceTime && starsFlying(); }},
        KillPoint{"WhileAFinishsStarsFly",
                  [](GameManagerSnake& g) { return g.rate > 1 && starsFlying() && (g.DiceTime || g.Rolling); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace snakes_test
