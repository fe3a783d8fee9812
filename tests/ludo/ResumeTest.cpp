// SPDX-License-Identifier: MIT
// A Ludo match killed and continued: the game started again on the killed store offers "Continue
// match" on the home screen; the press, where the button is drawn, opens the board as it stood
// after the last completed turn, and the match then ends exactly as the same match played
// without the kill (the same presses, the same dice, the easy computer's same picks).
#include <functional>
#include "LudoTest.h"
#include "ludo/LudoComputer.h"
#include "ludo/MoveChoice.h"
#include "ludo/SavedLudoMatch.h"
#include "ludo/SeatSettings.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "support/Restart.h"

namespace ludo_test {
namespace {

using testing_support::Damage;

// What a completed turn leaves, and a whole match's end.
struct Position {
    std::array<int, ludo::kTokens> steps{};
    std::array<int, ludo::kColours> home{};
    std::string turn;
    std::vector<int> order;
    std::vector<match::TurnRecord> turns;
    uint64_t rolled = 0;
    std::vector<std::string> luck;
    bool operator==(const Position&) const = default;
};

struct KillPoint {
    const char* name;
    std::function<bool(const GameManager&)> now;
};

class LudoKept : public LudoTest {
protected:
    // Red and Yellow are persons, Blue an easy computer.
    void openMatch() {
        ludo::setSeatLevel(Blue, ludo::Level::Easy);
        LudoTest::openMatch(3);
    }

    Position position() {
        Position p;
        const GameManager& g = gm();
        std::copy(g.Steps.begin(), g.Steps.end(), p.steps.begin());
        std::copy(g.totAtHome.begin(), g.totAtHome.end(), p.home.begin());
        p.turn = g.playTurn;
        p.order = g.finishOrder();
        p.turns = g.ledger().record().turns;
        p.rolled = g.ledger().rolled();
        if (g.playTurn == "NONE") p.luck = g.ledger().luckLines();
        return p;
    }

    // The dice waits after a completed turn.
    bool betweenTurns() { return gm().selectDiceNumAn == 0 && gm().DiceRollButton->interactable; }

    // Plays on, the persons by pointer, until `stop` holds between two turns or the game-over
    // panel is up.
    void playUntil(const std::function<bool(const GameManager&)>& stop) {
        for (int passes = 0; passes < 40000 && !gm().UIGameOver->activeSelf(); ++passes) {
            if (betweenTurns() && stop(gm())) return;
            if (!diceWaits()) continue;
            if (comp<LudoComputer>().playsNow()) {
                step();
                continue;
            }
            playTurnByPointer();
        }
    }
    void playToTheEnd() {
        playUntil([](const GameManager&) { return false; });
        ASSERT_TRUE(gm().UIGameOver->activeSelf());
    }

    // A match played by `stop` on a store in `first`, killed, and the game started on `killed`.
    Position killAt(const std::function<bool(const GameManager&)>& stop) {
        testing_support::startOn(first.str());
        openMatch();
        playUntil(stop);
        EXPECT_FALSE(gm().UIGameOver->activeSelf());
        const Position before = position();
        testing_support::killAndStartOn(first.str(), killed.str());
        return before;
    }

    storage_test::TempDir first, played, killed;
};

class LudoResume : public LudoKept, public ::testing::WithParamInterface<KillPoint> {};

TEST_P(LudoResume, GoesOnAfterAKillAsIfNeverInterrupted) {
    testing_support::startOn(played.str());
    openMatch();
    playToTheEnd();
    const Position uninterrupted = position();
    EXPECT_TRUE(saved::SavedMatchLudo.get().empty()) << "an ended match is not kept to continue";

    const Position before = killAt(GetParam().now);
    open(scene::HOME);
    step();
    ASSERT_NE(find("ContinueMatch"), nullptr) << "the home screen offers the match";
    EXPECT_EQ(obj("Canvas/ContinueMatch/Text").get<eng::UIText>()->text, "Continue match");
    EXPECT_EQ(obj("Canvas/ContinueMatch/Details").get<eng::UIText>()->text.rfind("Ludo · 3 players · ", 0), 0u);
    click("ContinueMatch");
    step();
    ASSERT_EQ(scene(), scene::GAME_Ludo);
    EXPECT_EQ(position(), before) << "the board after the last completed turn";
    for (int k = 0; k < ludo::kTokens; ++k) {
        const int s = gm().Steps[k], c = ludo::colourOf(k);
        if (!ludo::inPlay(c, 3)) continue;
        const eng::Vec3 at = s ? gm().PathBlocks[c][s - 1]->position() : gm().Pos[k];
        EXPECT_LT((gm().token[k]->position() - at).sqrMagnitude(), 1e-6f) << ludo::tokenName(k);
    }
    EXPECT_EQ(comp<LudoComputer>().seat(Blue), ludo::Level::Easy);

    playToTheEnd();
    EXPECT_EQ(position(), uninterrupted);
    EXPECT_TRUE(saved::SavedMatchLudo.get().empty());
    open(scene::HOME);
    step();
    EXPECT_EQ(find("ContinueMatch"), nullptr) << "an ended match is no longer offered";
}

INSTANTIATE_TEST_SUITE_P(
    Kills, LudoResume,
    ::testing::Values(KillPoint{"AfterTheFirstTurn", [](const GameManager& g) { return g.ledger().rolled() >= 1; }},
                      KillPoint{"AfterThirtyTurns", [](const GameManager& g) { return g.ledger().rolled() >= 30; }},
                      KillPoint{"WithTheFirstColourHome",
                                [](const GameManager& g) { return !g.finishOrder().empty(); }}),
    [](const auto& info) { return std::string(info.param.name); });

bool afterTenTurns(const GameManager& g) { return g.ledger().rolled() >= 10; }

// The menu offers the kept match too; a new match from the menu takes its place at once.
TEST_F(LudoKept, ANewMatchReplacesTheKeptOne) {
    const Position kept = killAt(afterTenTurns);
    open(scene::MENU_Ludo);
    step();
    ASSERT_NE(find("ContinueMatch"), nullptr) << "the menu offers the match";
    click("Player_2");
    step(2);
    ASSERT_EQ(scene(), scene::GAME_Ludo);
    EXPECT_EQ(gm().ledger().rolled(), 0u) << "a new match";
    EXPECT_TRUE(saved::SavedMatchLudo.get().empty()) << "the kept one is gone";
    playUntil([](const GameManager& g) { return g.ledger().rolled() >= 1; });
    const auto now = ludo::savedMatch();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->record.turns.size(), 1u);
    EXPECT_EQ(now->position.at("players"), std::vector<int>{2});
    EXPECT_NE(now->record.turns, kept.turns);
    EXPECT_GT(now->record.number, 0);
}

// A keyboard player reaches "Continue match" with Tab and presses it with Enter.
TEST_F(LudoKept, TheKeyboardContinuesToo) {
    const Position kept = killAt(afterTenTurns);
    open(scene::HOME);
    step();
    ASSERT_TRUE(pressByKeys("ContinueMatch"));
    step();
    ASSERT_EQ(scene(), scene::GAME_Ludo);
    EXPECT_EQ(position(), kept);
}

// Without a kept match the home screen is the one it always was: no button, the cards where
// they were.
TEST_F(LudoKept, HomeWithoutAKeptMatchIsAsBefore) {
    testing_support::startOn(first.str());
    open(scene::HOME);
    step();
    EXPECT_EQ(find("ContinueMatch"), nullptr);
    EXPECT_EQ(obj(scene::MENU_Ludo).localPosition.y, -30);
    EXPECT_EQ(obj(scene::MENU_Snake).localPosition.y, -200);
    EXPECT_FLOAT_EQ(obj(scene::MENU_Ludo).localScale.x, 0.84f);
}

class LudoDamaged : public LudoKept, public ::testing::WithParamInterface<Damage> {};

// A kept match that is damaged or not ours is refused with one line, forgotten, and the game
// starts as it would without it.
TEST_P(LudoDamaged, IsRefusedWithOneLine) {
    killAt(afterTenTurns);
    storage_test::TempDir again;
    ASSERT_TRUE(testing_support::damageAndStartOn(saved::SavedMatchLudo, GetParam(), killed.str(), again.str()));
    open(scene::HOME);
    step();
    EXPECT_EQ(find("ContinueMatch"), nullptr);
    EXPECT_EQ(obj(scene::MENU_Ludo).localPosition.y, -30) << "the home screen as without a kept match";
    EXPECT_EQ(testing_support::refusals(), 1);
    EXPECT_TRUE(saved::SavedMatchLudo.get().empty());
    open(scene::MENU_Ludo);
    step();
    EXPECT_EQ(find("ContinueMatch"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LudoDamaged,
    ::testing::Values(Damage{"Truncated", nullptr}, Damage{"BadVersion", [](eng::Json& j) { j["version"] = 2; }},
                      Damage{"AnotherGame", [](eng::Json& j) { j["game"] = "snakes"; }},
                      Damage{"WrongBoard", [](eng::Json& j) { j["record"]["board"] = 2; }},
                      Damage{"AStepPastTheHouse", [](eng::Json& j) { j["position"]["steps"][0] = 58; }},
                      Damage{"FivePlayers", [](eng::Json& j) { j["position"]["players"][0] = 5; }},
                      Damage{"HomeCountsWrong", [](eng::Json& j) { j["position"]["home"][0] = 4; }},
                      Damage{"ASeedNotCommitted", [](eng::Json& j) { j["record"]["seed"] = "12345"; }},
                      Damage{"RollsMissing", [](eng::Json& j) { j["rolled"] = "3"; }},
                      Damage{"AStreamNotOurs", [](eng::Json& j) { j["streams"]["other"] = j["streams"]["ludo"]; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ludo_test
