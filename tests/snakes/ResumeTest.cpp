// SPDX-License-Identifier: MIT
// A Snakes & Ladders match killed and continued: after the kill the home screen offers "Continue
// match"; the press, where the button is drawn, skips the setup and opens the board as it stood
// after the last hand-on, and the match then ends exactly as the same match played without the
// kill, with exactly the stars it would have paid: none twice (a six or a finish whose stars
// landed before the kill comes round again), none lost (stars in flight at the kill).
#include <functional>
#include "SnakeMatchTest.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"
#include "settings/Stars.h"
#include "snakes/Star.h"
#include "support/Restart.h"

namespace snakes_test {
namespace {

using testing_support::Damage;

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

class SnakesKept : public SnakeMatchTest {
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

    // A match played by `stop` on a store in `first`, killed, and the game started on `killed`;
    // the board after the last hand-on before the kill.
    Position killAt(const std::function<bool(GameManagerSnake&)>& stop) {
        testing_support::startOn(first.str());
        saved::npa.set(0);  // the consent was answered: the menu shows no prompt
        openMatch();
        playUntil(stop);
        EXPECT_FALSE(gm().Win);
        testing_support::killAndStartOn(first.str(), killed.str());
        return lastHandOn;
    }

    Position lastHandOn;
    storage_test::TempDir first, played, killed;
};

class SnakesResume : public SnakesKept, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(SnakesResume, GoesOnAfterAKillAsIfNeverInterrupted) {
    testing_support::startOn(played.str());
    openMatch();
    playToTheEnd();
    const Position uninterrupted = position();
    const int stars = saved::stars();
    ASSERT_GT(stars, 0);
    EXPECT_TRUE(saved::SavedMatchSnake.get().empty()) << "an ended match is not kept to continue";

    const Position before = killAt(GetParam().now);
    open(scene::HOME);
    step();
    ASSERT_NE(find("ContinueMatch"), nullptr) << "the home screen offers the match";
    EXPECT_EQ(obj("Canvas/ContinueMatch/Details").get<eng::UIText>()->text.rfind("Snakes & Ladders · 3 seats · ", 0),
              0u);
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

bool afterTenRolls(GameManagerSnake& g) {
    const auto& l = g.ledger();
    return l.record().turns.size() >= 10 && (g.DiceTime || g.Rolling) && l.rolled() == l.record().turns.size();
}

// The menu offers the kept match too, and goes straight to the board; PLAY and a new setup
// start a new match, which takes its place at once.
TEST_F(SnakesKept, TheMenuOffersItAndANewMatchReplacesIt) {
    const Position kept = killAt(afterTenRolls);
    open(scene::MENU_Snake);
    // Until its native ad comes the menu shows the invitation in its place.
    advance(1);
    ASSERT_NE(find("ContinueMatch"), nullptr) << "the menu offers the match";
    click("ContinueMatch");
    step(2);
    ASSERT_EQ(scene(), scene::GAME_Snake);
    EXPECT_EQ(position(), kept);
    open(scene::MENU_Snake);
    advance(1);
    click("OpenLevel_GAME_Snake");
    ASSERT_TRUE(runUntil([&] { return scene() == scene::GAME_Snake; }, 2));
    setUpByPointer(2);
    step();
    EXPECT_EQ(gm().ledger().record().turns.size(), 0u) << "a new match";
    EXPECT_TRUE(saved::SavedMatchSnake.get().empty()) << "the kept one is gone";
}

class SnakesDamaged : public SnakesKept, public ::testing::WithParamInterface<Damage> {};

// A kept match that is damaged or not ours is refused with one line, forgotten, and the game
// starts as it would without it.
TEST_P(SnakesDamaged, IsRefusedWithOneLine) {
    killAt(afterTenRolls);
    storage_test::TempDir again;
    ASSERT_TRUE(testing_support::damageAndStartOn(saved::SavedMatchSnake, GetParam(), killed.str(), again.str()));
    open(scene::MENU_Snake);
    step();
    EXPECT_EQ(find("ContinueMatch"), nullptr);
    EXPECT_FLOAT_EQ(obj("OpenLevel_GAME_Snake").localPosition.y, 0.5f) << "the menu as without a kept match";
    EXPECT_EQ(testing_support::refusals(), 1);
    EXPECT_TRUE(saved::SavedMatchSnake.get().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SnakesDamaged,
    ::testing::Values(Damage{"Truncated", nullptr}, Damage{"BadVersion", [](eng::Json& j) { j["version"] = 0; }},
                      Damage{"AnotherGame", [](eng::Json& j) { j["game"] = "ludo"; }},
                      Damage{"NoSuchBoard", [](eng::Json& j) { j["record"]["board"] = 7; }},
                      Damage{"ASquarePastTheGoal", [](eng::Json& j) { j["position"]["square"][0] = 250; }},
                      Damage{"TwoFirstPlaces",
                             [](eng::Json& j) {
                                 j["position"]["place"][0] = j["position"]["place"][1] = 1;
                                 j["position"]["square"][0] = j["position"]["square"][1] = 100;
                             }},
                      Damage{"ANegativeStarCount", [](eng::Json& j) { j["paid"] = -4; }},
                      Damage{"APictureNotOurs", [](eng::Json& j) { j["seats"][0]["character"] = "../../etc/passwd"; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace snakes_test
