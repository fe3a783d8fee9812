// SPDX-License-Identifier: MIT
// The token move: its forms, the tween request, the squares a token records on the way.
#include <ostream>
#include <set>
#include "LudoTest.h"
#include "platform/core/Log.h"

namespace ludo_test {
namespace {

struct MoveRow {
    int from, roll;
    bool path;  // "path" (several points) or "position" (one)
    int to;
    const char* next;
};

void PrintTo(const MoveRow& r, std::ostream* os) {
    *os << "step " << r.from << " roll " << r.roll << " to " << r.to << " by " << (r.path ? "path" : "position")
        << ", then " << r.next;
}

class LudoMove : public LudoTest, public ::testing::WithParamInterface<MoveRow> {};

TEST_P(LudoMove, SendsOneTweenRequestAndEndsOnTheLastSquare) {
    const MoveRow& r = GetParam();
    openMatch(4);
    const int k = tok(Red, 1);
    place(k, r.from);
    roll(r.roll);
    ASSERT_TRUE(pressable(k));
    eng::Tween::clearRequests();
    eng::SoundLog::clear();
    tap(gm().token[k]);
    // The counter and the turn change when the move starts.
    EXPECT_EQ(gm().Steps[k], r.to);
    EXPECT_EQ(gm().playTurn, r.next);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(pressable(tok(Red, i)) || highlighted(tok(Red, i)));
    EXPECT_EQ(plays(audio::clip::kPlayerMove), 1);

    ASSERT_EQ(eng::Tween::requests().size(), 1u);
    const auto& req = eng::Tween::requests()[0];
    EXPECT_EQ(req.object, "Tokens/RedII");
    const auto& a = req.move;
    EXPECT_EQ(a.speed, 300);
    EXPECT_EQ(a.time, 1.5f);
    EXPECT_EQ(a.ease, eng::Ease::elastic);
    EXPECT_EQ(a.loop, eng::Loop::none);
    EXPECT_STREQ(a.onComplete.op, "InitDice");
    EXPECT_EQ(a.onComplete.target, &gm().gameObject());
    const auto& path = gm().PathBlocks[Red];
    std::vector<eng::Vec3> expected;
    for (int i = r.from; i < r.to; ++i) expected.push_back(path[i]->position());
    EXPECT_EQ(a.path.empty(), !r.path);
    EXPECT_EQ(a.position.has_value(), !r.path);
    if (r.path)
        EXPECT_EQ(a.path, expected);
    else
        EXPECT_EQ(a.position, expected.front());

    GameObject* t = gm().token[k];
    runUntil([t] { return !eng::Tween::running(*t); }, 5);
    EXPECT_EQ(t->position(), path[r.to - 1]->position());
    EXPECT_EQ(col(k), path[r.to - 1]->name);
    EXPECT_EQ(gm().curPlayerName, "RED PLAYER II");
    EXPECT_TRUE(gm().DiceRollButton->interactable);  // InitDice ran
}

INSTANTIATE_TEST_SUITE_P(Forms, LudoMove,
                         ::testing::Values(MoveRow{10, 1, false, 11, "BLUE"},  // one square: "position"
                                           MoveRow{10, 4, true, 14, "BLUE"},
                                           MoveRow{10, 6, true, 16, "RED"},   // a six rolls again
                                           MoveRow{0, 6, false, 1, "RED"}));  // out of the yard onto P[0]

TEST_F(LudoTest, AnExactRollEntersTheHouseAndRollsAgain) {
    openMatch(4);
    const int k = tok(Red, 2);
    place(k, kN - 4);
    place(tok(Red, 0), 20);
    gm().curPlayerName = "GREEN PLAYER I";
    roll(4);
    eng::Tween::clearRequests();
    tap(gm().token[k]);
    EXPECT_EQ(gm().Steps[k], kN);
    EXPECT_EQ(gm().totAtHome[Red], 1);
    EXPECT_EQ(gm().playTurn, "RED");
    EXPECT_EQ(gm().curPlayerName, "GREEN PLAYER I");  // a house entry names nobody
    EXPECT_TRUE(logged("Cool !!"));
    EXPECT_FALSE(gm().BTN[k]->enabled());
    ASSERT_EQ(eng::Tween::requests().size(), 1u);
    EXPECT_EQ(eng::Tween::requests()[0].move.path.size(), 4u);
    GameObject* t = gm().token[k];
    runUntil([t] { return !eng::Tween::running(*t); }, 5);
    EXPECT_EQ(col(k), "Red House");
    // Disabled for good: a later offer cannot make it pressable.
    roll(6);
    EXPECT_FALSE(pressable(k));
}

struct NeedRow {
    int othersSteps, roll;
    const char* after;
};

void PrintTo(const NeedRow& r, std::ostream* os) {
    *os << "others at step " << r.othersSteps << " roll " << r.roll << ", then " << r.after;
}

class LudoNeed : public LudoTest, public ::testing::WithParamInterface<NeedRow> {};

// A roll past the house is never offered; pressed anyway it says what is needed and hands the
// turn on only when the colour has nothing else on the board and the roll is not a six.
TEST_P(LudoNeed, ARollPastTheHouse) {
    const NeedRow& r = GetParam();
    openMatch(4);
    const int k = tok(Red, 0);
    place(k, kN - 4);
    place(tok(Red, 3), r.othersSteps);
    gm().selectDiceNumAn = r.roll;
    eng::Tween::clearRequests();
    gm().call("RedI_UI");
    EXPECT_TRUE(logged("You need 4 to enter into the house."));
    EXPECT_EQ(gm().playTurn, r.after);
    EXPECT_EQ(gm().Steps[k], kN - 4);
    EXPECT_TRUE(eng::Tween::requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LudoNeed,
                         ::testing::Values(NeedRow{0, 5, "BLUE"}, NeedRow{0, 6, "RED"}, NeedRow{9, 5, "RED"}));

TEST_F(LudoTest, NotItsTurnATokenDoesNotMove) {
    openMatch(4);
    place(tok(Green, 0), 10);
    place(tok(Green, 1), 5);
    gm().selectDiceNumAn = 3;
    gm().call("GreenI_UI");
    EXPECT_EQ(gm().Steps[tok(Green, 0)], 10);
    EXPECT_EQ(gm().playTurn, "RED");
    EXPECT_TRUE(logged("You need 47 to enter into the house."));
}

// The elastic swing plays inside the last square: the token never stands on, nor records, a
// square beyond the last one of its move.
TEST_F(LudoTest, TheElasticMoveStopsAtItsLastSquare) {
    openMatch(4);
    const int k = tok(Red, 0);
    place(k, 12);
    step();
    roll(5);
    tap(gm().token[k]);
    const auto& path = gm().PathBlocks[Red];
    std::set<std::string> recorded;
    GameObject* t = gm().token[k];
    const eng::Vec3 last = path[16]->position(), before = path[15]->position();
    const eng::Vec3 dir = (last - before) * (1 / (last - before).magnitude());
    while (eng::Tween::running(*t)) {
        step();
        recorded.insert(col(k));
        const eng::Vec3 rel = t->position() - last;
        EXPECT_LE(rel.x * dir.x + rel.y * dir.y, 1e-4f) << "past the last square";
    }
    std::set<std::string> allowed;
    for (int i = 11; i <= 16; ++i) allowed.insert(path[i]->name);
    for (auto& name : recorded) EXPECT_TRUE(allowed.count(name)) << name;
    EXPECT_EQ(col(k), path[16]->name);
}

// A long frame may carry a token over its last square before the overlap sees it: the move's
// end still records it.
TEST_F(LudoTest, ALongFrameStillRecordsTheLastSquare) {
    openMatch(4);
    const int k = tok(Red, 0);
    place(k, 12);
    step();
    roll(2);
    tap(gm().token[k]);
    step(1, 2.0f);
    EXPECT_FALSE(eng::Tween::running(*gm().token[k]));
    EXPECT_EQ(col(k), gm().PathBlocks[Red][13]->name);
}

TEST_F(LudoTest, EverySafeHouseSquareEnteredSoundsAlsoWhenPassedOver) {
    openMatch(4);
    const int k = tok(Red, 0);
    place(k, 51);  // the last track square
    step();
    roll(3);
    eng::SoundLog::clear();
    moveToken(k);
    EXPECT_EQ(col(k), "Red Safe House 3");
    EXPECT_EQ(plays(audio::clip::kSafeHouse), 3);
    EXPECT_EQ(gm().playTurn, "BLUE");
}

}  // namespace
}  // namespace ludo_test
