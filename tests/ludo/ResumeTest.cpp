// SPDX-License-Identifier: MIT
// A Ludo match killed and continued: the game started again on the killed store offers "Continue
// match" on the home screen; the press, where the button is drawn, opens the board as it stood
// after the last completed turn, and the match then ends exactly as the same match played
// without the kill (the same presses, the same dice, the easy computer's same picks).
#include <functional>
#include "LudoTest.h"
#include "ludo/LudoComputer.h"
#include "ludo/MoveChoice.h"
#include "ludo/SeatSettings.h"
#include "platform/render/UI.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "support/Restart.h"

namespace ludo_test {
namespace {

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

class LudoResume : public LudoTest, public ::testing::WithParamInterface<KillPoint> {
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
            const int c = ludo::colourOfTurn(gm().playTurn);
            std::array<int, 4> steps;
            std::array<bool, 4> offered;
            for (int i = 0; i < 4; ++i) steps[i] = gm().Steps[tok(c, i)];
            rollInMatch(chooseRoll(steps));
            for (int i = 0; i < 4; ++i) offered[i] = highlighted(tok(c, i));
            if (int i = chooseToken(steps, offered); i >= 0) moveToken(tok(c, i));
        }
    }
    void playToTheEnd() {
        playUntil([](const GameManager&) { return false; });
        ASSERT_TRUE(gm().UIGameOver->activeSelf());
    }

    storage_test::TempDir played, killed;
};

TEST_P(LudoResume, GoesOnAfterAKillAsIfNeverInterrupted) {
    testing_support::startOn(played.str());
    openMatch();
    playToTheEnd();
    const Position uninterrupted = position();
    EXPECT_TRUE(saved::SavedMatchLudo.get().empty()) << "an ended match is not kept to continue";

    storage_test::TempDir first;
    testing_support::startOn(first.str());
    openMatch();
    playUntil(GetParam().now);
    ASSERT_FALSE(gm().UIGameOver->activeSelf());
    const Position before = position();

    testing_support::killAndStartOn(first.str(), killed.str());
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

}  // namespace
}  // namespace ludo_test
