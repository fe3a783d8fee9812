// SPDX-License-Identifier: MIT
// Matches played on the screens, every press a click where a person presses, leave records that
// verify: the rolls come from the match's seed, the choices are the ones made. The pause panel
// shows the dice's commitment and the end panel reveals the seed and each seat's sixes.
#include <gtest/gtest.h>
#include "ludo/LudoTest.h"
#include "match/MatchDice.h"
#include "match/MatchStore.h"
#include "platform/render/UI.h"
#include "records/Verify.h"
#include "snakes/SnakeMatchTest.h"

namespace match_test {
namespace {

std::string textOf(const eng::UIText* label) { return label ? label->text : "<none>"; }

// The kept record of the one match played, checked, and checked again with one roll changed.
void expectVerifies(const std::string& game, match::End end) {
    const auto kept = match::MatchStore::all();
    ASSERT_EQ(kept.size(), 1u);
    const match::MatchRecord& r = kept.front();
    EXPECT_EQ(r.game, game);
    EXPECT_EQ(r.end, end);
    EXPECT_FALSE(r.rigged);
    EXPECT_EQ(r.commitment, match::commitment(r.seed, r.number));
    const match::Verdict v = match::verify(r);
    EXPECT_TRUE(v.ok) << v.message;
    EXPECT_EQ(v.turns, int(r.turns.size()));
    ASSERT_FALSE(r.turns.empty());
    match::MatchRecord changed = r;
    changed.turns.back().roll = changed.turns.back().roll % 6 + 1;
    EXPECT_FALSE(match::verify(changed).ok);
}

class LudoRecord : public ludo_test::LudoTest, public ::testing::WithParamInterface<int> {
protected:
    // Every roll by a click on the dice, never rigged; the token furthest along that is offered.
    void playToTheEnd() {
        const int players = ludo::playerCount(MainMenu::howManyPlayers);
        for (int turns = 0; turns < 4000 && !gm().UIGameOver->activeSelf(); ++turns) {
            if (!diceWaits()) continue;
            const int c = ludo::colourOfTurn(gm().playTurn);
            ASSERT_TRUE(ludo::inPlay(c, players));
            playFarthestOffered(c);
        }
        ASSERT_TRUE(gm().UIGameOver->activeSelf());
    }
};

TEST_P(LudoRecord, APlayedMatchVerifiesFromItsRecord) {
    openMatch(GetParam());
    // The pause panel shows the commitment before any roll.
    click("Pause");
    advance(1);
    ASSERT_TRUE(gm().UIPause->activeSelf());
    const std::string commitment = gm().ledger().record().commitment;
    EXPECT_EQ(textOf(gm().diceCommitment), "Dice commitment " + commitment.substr(0, 12));
    while (closeOffers()) {}
    click("Pause_Resume");
    step();
    playToTheEnd();
    expectVerifies("ludo", match::End::Finished);
    const match::MatchRecord r = match::MatchStore::all().front();
    EXPECT_EQ(r.commitment, commitment);
    EXPECT_EQ(r.order, gm().finishOrder());
    EXPECT_EQ(textOf(gm().diceReveal), "Dice seed " + std::to_string(r.seed));
    const match::Tally first = r.tally(r.seats.front().seat);
    char luck[128];
    std::snprintf(luck, sizeof luck, "%s: %d sixes in %d rolls (%.1f expected)", r.seats.front().name.c_str(),
                  first.sixes, first.rolls, first.rolls / 6.0);
    EXPECT_EQ(textOf(gm().diceLuck[0]), luck);
    EXPECT_GT(first.rolls, 20);
}

INSTANTIATE_TEST_SUITE_P(Players, LudoRecord, ::testing::Values(2, 4));

TEST_F(LudoRecord, ALeftMatchIsKeptAsAbandonedAndVerifies) {
    openMatch(3);
    for (int rolls = 0; rolls < 12;)
        if (diceWaits()) {
            rollInMatch();
            ++rolls;
            const int c = ludo::colourOfTurn(gm().playTurn);
            for (int i = 0; i < 4; ++i)
                if (highlighted(ludo_test::tok(c, i))) {
                    moveToken(ludo_test::tok(c, i));
                    break;
                }
        }
    click("Pause");
    advance(1);
    while (closeOffers()) {}
    click("Pause_Home");
    step(2);
    expectVerifies("ludo", match::End::Abandoned);
}

class SnakesRecord : public snakes_test::SnakeMatchTest, public ::testing::WithParamInterface<int> {};

TEST_P(SnakesRecord, APlayedMatchVerifiesFromItsRecord) {
    startMatch(3, {false, true, false}, GetParam());
    const bool over = playToTheEnd();
    ASSERT_TRUE(over);
    expectVerifies("snakes", match::End::Finished);
    const match::MatchRecord r = match::MatchStore::all().front();
    EXPECT_EQ(r.board, GetParam());
    EXPECT_EQ(r.order.size(), 3u);
    int jumps = 0;
    for (const match::TurnRecord& t : r.turns) jumps += t.jump != 0;
    EXPECT_GT(jumps, 0) << "a whole match meets a ladder or a snake";
    EXPECT_EQ(textOf(gm().diceReveal), "Dice seed " + std::to_string(r.seed));
    EXPECT_EQ(textOf(gm().diceLuck[3]), "") << "three seats, three lines";
}

INSTANTIATE_TEST_SUITE_P(Boards, SnakesRecord, ::testing::Values(0, 2));

// Twenty matches in a row, boards and seat counts rotating: every record kept verifies.
TEST_F(SnakesRecord, TwentyPlayedMatchesAllVerify) {
    for (int match = 0; match < 20; ++match) {
        SCOPED_TRACE(match);
        startMatch(2 + match % 3, {false, match % 2 == 1, true}, match % 3);
        ASSERT_TRUE(playToTheEnd());
    }
    const auto kept = match::MatchStore::all();
    ASSERT_EQ(kept.size(), 20u);
    for (const match::MatchRecord& r : kept) {
        EXPECT_EQ(r.end, match::End::Finished);
        EXPECT_FALSE(r.rigged);
        const match::Verdict v = match::verify(r);
        EXPECT_TRUE(v.ok) << r.number << ": " << v.message;
    }
}

}  // namespace
}  // namespace match_test
