// SPDX-License-Identifier: MIT
// Set-up, the dice and the turn cycle of the Ludo match.
#include <ostream>
#include "LudoTest.h"
#include "ludo/Families.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"

namespace ludo_test {
namespace {

// Checks how a match opens, how a roll leads to an offer or hands the turn on, and what the dice
// shows meanwhile. Apart from the plain table of turn orders, the tests open a match screen first
// and then read or set its manager's fields. Where the face matters it is rigged before the press,
// and game time is advanced by hand, so a check can sit on either side of a delay. Tables of rows
// feed the parameterised tests, each with its own printer. The last test covers the names by which
// fields and operations are reached from outside.
struct NextRow {
    int players;
    const char* turn;
    const char* next;
};

TEST(LudoNextColour, FollowsTheTableAndKeepsColoursThatDoNotPlay) {
    // Two players alternate RED and GREEN, three go RED, BLUE, YELLOW, and four go RED, BLUE,
    // GREEN, YELLOW. A colour outside the match maps to itself, as BLUE does with two players.
    const NextRow rows[] = {
        {2, "RED", "GREEN"}, {2, "BLUE", "BLUE"},   {2, "GREEN", "RED"},    {2, "YELLOW", "YELLOW"},
        {3, "RED", "BLUE"},  {3, "BLUE", "YELLOW"}, {3, "GREEN", "GREEN"},  {3, "YELLOW", "RED"},
        {4, "RED", "BLUE"},  {4, "BLUE", "GREEN"},  {4, "GREEN", "YELLOW"}, {4, "YELLOW", "RED"},
    };
    for (const auto& r : rows) EXPECT_EQ(ludo::nextColour(r.turn, r.players), r.next) << r.players << " " << r.turn;
}

// chosen is the count the match is opened with and plays the count it must end up using; they
// differ for 0, which gives 4. first and shown hold colour indexes, not names.
struct SetUpRow {
    int chosen, plays;
    int first;
    std::vector<int> shown;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter, so it
// has to stay in the namespace of the row type.
void PrintTo(const SetUpRow& r, std::ostream* os) {
    *os << r.chosen << " chosen, " << r.plays << " play, " << ludo::kColourName[r.first] << " first";
}

class LudoSetUp : public LudoTest, public ::testing::WithParamInterface<SetUpRow> {};

TEST_P(LudoSetUp, ColoursFirstPlayerDiceAndIndicators) {
    const SetUpRow& r = GetParam();
    openMatch(r.chosen);
    GameManager& g = gm();
    EXPECT_EQ(MainMenu::howManyPlayers, r.plays);
    EXPECT_EQ(g.playTurn, ludo::kTurn[r.first]);
    EXPECT_EQ(g.diceRoll->position(), g.DicePos[r.first]->position());
    // All four colours are checked, even those sitting out: their tokens are hidden, yet still
    // have step 0, a recorded position and a full path.
    for (int c = 0; c < 4; ++c) {
        const bool inPlay = std::find(r.shown.begin(), r.shown.end(), c) != r.shown.end();
        EXPECT_EQ(g.active[c]->activeSelf(), c == r.first) << c;
        EXPECT_FALSE(g.Win[c]->activeSelf());
        for (int i = 0; i < 4; ++i) {
            const int k = tok(c, i);
            EXPECT_EQ(g.token[k]->activeSelf(), inPlay) << k;
            EXPECT_FALSE(highlighted(k));
            EXPECT_EQ(g.Pos[k], g.token[k]->position());
            EXPECT_EQ(col(k), "none");
            EXPECT_EQ(g.Steps[k], 0);
        }
        EXPECT_EQ(g.PathBlocks[c].size(), size_t(kN));
    }
    for (auto* face : g.diceFace) EXPECT_FALSE(face->activeSelf());
    EXPECT_TRUE(g.WinAd1 && g.WinAd2);
    // The ad controller's arrival (the bare scene name), then the match's start.
    EXPECT_EQ(matchEvents(), (std::vector<std::string>{"", "_GameStartLudo_1"}));
    EXPECT_EQ(eng::Application::targetFrameRate, 30);
    EXPECT_EQ(eng::Application::vSyncCount, 1);
}

// With no count chosen (the screen opened directly) a four-player match starts.
INSTANTIATE_TEST_SUITE_P(Counts, LudoSetUp,
                         ::testing::Values(SetUpRow{2, 2, Red, {Red, Green}},
                                           SetUpRow{3, 3, Yellow, {Red, Blue, Yellow}},
                                           SetUpRow{4, 4, Red, {Red, Green, Blue, Yellow}},
                                           SetUpRow{0, 4, Red, {Red, Green, Blue, Yellow}}));

TEST_F(LudoTest, TheBoardNamesItsSafeSquaresAndHomeColumns) {
    openMatch(4);
    GameManager& g = gm();
    int stars = 0;
    std::vector<std::string> names;
    for (auto* sq : engine().findAllWithTag("blocks")) {
        stars += sq->name == "Star";
        if (sq->name != "Star") names.push_back(sq->name);
    }
    EXPECT_EQ(stars, 8);
    // Sorting puts equal names side by side, so adjacent_find reaches the end only when there are
    // no duplicates. Other tests tell where a token stands by its square's name, which a repeated
    // name would make ambiguous.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "names are the squares' own";
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.PathBlocks[c][0]->name, "Star");  // the start square
        // Steps count from 1 on the path while indexes count from 0, so these are steps 52 to 56,
        // the five squares just before the house at 57.
        for (int i = 51; i < 56; ++i) EXPECT_NE(g.PathBlocks[c][i]->name.find("Safe House"), std::string::npos);
        // The track is shared: every start square lies on every colour's path.
        for (int other = 0; other < 4; ++other) EXPECT_GT(stepOn(other, g.PathBlocks[c][0]), 0);
    }
}

struct HandOnRow {
    int players;
    const char* turn;
    int next;
};

void PrintTo(const HandOnRow& r, std::ostream* os) {
    *os << r.players << " players, " << r.turn << " hands on to " << ludo::kColourName[r.next];
}

class LudoHandOn : public LudoTest, public ::testing::WithParamInterface<HandOnRow> {};

TEST_P(LudoHandOn, ARollNoTokenCanUseHandsTheTurnOnAfterSevenTenths) {
    const HandOnRow& r = GetParam();
    openMatch(r.players);
    // Writing the field puts the colour on turn directly, without playing the match up to it.
    gm().playTurn = r.turn;
    eng::SoundLog::clear();
    // Every token is still in the yard, where only a six helps, so a 3 leaves nothing to offer.
    eng::Rig::set("ludo", {3});
    tap("DiceRollButton");
    EXPECT_EQ(plays(audio::clip::kDice), 1);
    EXPECT_FALSE(gm().DiceRollButton->interactable);
    EXPECT_EQ(gm().selectDiceNumAn, 3);
    // 0.6 s falls short of the hand-on and the further 0.15 s below passes it, which pins the
    // delay between the two.
    advance(0.6f);
    EXPECT_TRUE(gm().diceFace[2]->activeSelf());  // shown until the turn ends
    EXPECT_EQ(gm().playTurn, r.turn);
    advance(0.15f);
    EXPECT_EQ(gm().playTurn, ludo::kTurn[r.next]);
    EXPECT_FALSE(gm().diceFace[2]->activeSelf());
    EXPECT_TRUE(gm().DiceRollButton->interactable);
    EXPECT_EQ(gm().selectDiceNumAn, 0);
    EXPECT_EQ(gm().diceRoll->position(), gm().DicePos[r.next]->position());
    for (int c = 0; c < 4; ++c) EXPECT_EQ(gm().active[c]->activeSelf(), c == r.next);
}

INSTANTIATE_TEST_SUITE_P(Table, LudoHandOn,
                         ::testing::Values(HandOnRow{2, "RED", Green}, HandOnRow{2, "GREEN", Red},
                                           HandOnRow{3, "RED", Blue}, HandOnRow{3, "BLUE", Yellow},
                                           HandOnRow{3, "YELLOW", Red}, HandOnRow{4, "RED", Blue},
                                           HandOnRow{4, "BLUE", Green}, HandOnRow{4, "GREEN", Yellow},
                                           HandOnRow{4, "YELLOW", Red}));

// One entry per Red token, in token order: 0 steps is the yard and kN the house.
struct OfferRow {
    std::array<int, 4> steps;
    int roll;
    std::array<bool, 4> offered;
};

void PrintTo(const OfferRow& r, std::ostream* os) {
    *os << "Red steps";
    for (int s : r.steps) *os << " " << s;
    *os << " roll " << r.roll << " offers";
    bool any = false;
    // The comma keeps both actions under the if, so any is set only when a numeral is printed.
    for (int t = 0; t < 4; ++t)
        if (r.offered[size_t(t)]) *os << " " << ludo::kNumeral[t], any = true;
    if (!any) *os << " none";
}

class LudoOffer : public LudoTest, public ::testing::WithParamInterface<OfferRow> {};

TEST_P(LudoOffer, HighlightsTheTokensThatCanUseTheRoll) {
    const OfferRow& r = GetParam();
    openMatch(4);
    for (int i = 0; i < 4; ++i) place(tok(Red, i), r.steps[i]);
    roll(r.roll);
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(highlighted(tok(Red, i)), r.offered[i]) << i;
        EXPECT_EQ(pressable(tok(Red, i)), r.offered[i]) << i;
        any = any || r.offered[i];
    }
    // With an offer open Red keeps the turn and the dice stays locked until a token moves. With
    // none, the helper's roll has already run past the hand-on, so Blue is on turn with the dice
    // unlocked.
    EXPECT_EQ(gm().playTurn, any ? "RED" : "BLUE");
    EXPECT_EQ(gm().DiceRollButton->interactable, !any);
}

// From kN - 3 a 3 lands exactly in the house and a 4 overshoots. A 6 overshoots too, but brings
// out the three yard tokens, so the offer is the reverse of the one for a 3.
INSTANTIATE_TEST_SUITE_P(Cases, LudoOffer,
                         ::testing::Values(OfferRow{{0, 0, 0, 0}, 6, {true, true, true, true}},
                                           OfferRow{{10, 30, 0, 0}, 6, {true, true, true, true}},
                                           OfferRow{{0, 0, 0, 0}, 3, {false, false, false, false}},
                                           OfferRow{{kN - 3, 0, 0, 0}, 1, {true, false, false, false}},
                                           OfferRow{{kN - 3, 0, 0, 0}, 3, {true, false, false, false}},
                                           OfferRow{{kN - 3, 0, 0, 0}, 4, {false, false, false, false}},
                                           OfferRow{{kN - 3, 0, 0, 0}, 6, {false, true, true, true}},
                                           OfferRow{{kN, 12, 0, kN}, 6, {false, true, true, false}},
                                           OfferRow{{kN, 12, kN, kN}, 2, {false, true, false, false}}));

TEST_F(LudoTest, EverySixRollsAgain) {
    openMatch(4);
    place(tok(Red, 0), 1);
    for (int i = 0; i < 3; ++i) {
        roll(6);
        moveToken(tok(Red, 0));
        EXPECT_EQ(gm().playTurn, "RED");
        EXPECT_TRUE(gm().DiceRollButton->interactable);
    }
    // 1 + 3 * 6 = 19: the third six in a row counts like the others and costs nothing.
    EXPECT_EQ(gm().Steps[tok(Red, 0)], 19);
}

TEST_F(LudoTest, TheOfferWaitsForTheGameClock) {
    openMatch(4);
    eng::Rig::set("ludo", {6});
    tap("DiceRollButton");
    // At scale 0 even 1.5 s, twice the wait needed below, brings no offer; the 0.75 s after the
    // clock resumes does.
    engine().clock.timeScale = 0;
    advance(1.5f);
    EXPECT_FALSE(highlighted(tok(Red, 0)));
    engine().clock.timeScale = 1;
    advance(0.75f);
    EXPECT_TRUE(highlighted(tok(Red, 0)));
}

TEST_F(LudoTest, AfterTheMatchTheDiceRollsOnceAndOffersNothing) {
    openMatch(4);
    // No colour bears this name, so the roll finds no tokens to offer. InitDice unlocks the dice
    // for one press, and with no next turn nothing unlocks it again.
    gm().playTurn = "NONE";
    gm().call("InitDice");
    EXPECT_TRUE(gm().DiceRollButton->interactable);
    eng::SoundLog::clear();
    roll(6);
    EXPECT_EQ(plays(audio::clip::kDice), 1);
    EXPECT_TRUE(gm().diceFace[5]->activeSelf());
    for (int k = 0; k < 16; ++k) EXPECT_FALSE(highlighted(k));
    EXPECT_FALSE(gm().DiceRollButton->interactable);
}

TEST_F(LudoTest, UnriggedRollsAreOneToSix) {
    openMatch(4);
    // Seven slots let a face index its own count, and slot 0 catches a roll that left no number.
    std::array<int, 7> seen{};
    for (int i = 0; i < 60; ++i) {
        gm().call("DiceRoll");
        ++seen[gm().selectDiceNumAn];
        // Drops what the roll has started before any time passes, so no hand-on from one roll runs
        // into the next. With fair dice a given face is missing from 60 rolls about once in 56,000
        // runs.
        gm().stopAllRoutines();
    }
    EXPECT_EQ(seen[0], 0);
    for (int v = 1; v <= 6; ++v) EXPECT_GT(seen[v], 0) << v;
}

// The dice tumbles a moment after the press, showing faces at random, and settles on the rolled
// face before the tokens are offered; the roll itself is decided at the press.
TEST_F(LudoTest, TheDiceTumblesBeforeItShowsTheRolledFace) {
    openMatch(4);
    eng::Rig::set("ludo", {6});
    click("DiceRollButton");
    EXPECT_EQ(gm().selectDiceNumAn, 6);
    GameObject& tumble = obj("Tumble");
    EXPECT_TRUE(tumble.activeInHierarchy());
    EXPECT_TRUE(gm().diceFace[5]->activeSelf());
    // The face is already active here, so activeSelf alone does not tell whether it can be seen;
    // its scale does.
    EXPECT_EQ(gm().diceFace[5]->drawScale, 0.f) << "the rolled face waits under the tumble";
    advance(0.5f);
    EXPECT_FALSE(tumble.activeInHierarchy());
    EXPECT_EQ(gm().diceFace[5]->drawScale, 1.f);
    // A six could bring this token out, but the offer comes later than the settled face: not yet
    // at 0.5 s, there by 0.75 s.
    EXPECT_FALSE(highlighted(tok(Red, 0)));
    advance(0.25f);
    EXPECT_TRUE(highlighted(tok(Red, 0))) << "the offer keeps its time";
}

// The dice of a run go on from match to match instead of every match replaying the first
// one's; the same seed and the same presses give the same whole run again.
TEST_F(LudoTest, EachMatchOfARunRollsAfreshAndTheSeedRepeatsTheRun) {
    auto firstRolls = [&] {
        // Seeded once per run, outside the loop: seeding for each match would make all eight first
        // rolls equal.
        eng::RandomSource::seed(7);
        std::vector<int> faces;
        for (int match = 0; match < 8; ++match) {
            openMatch(4);
            click("DiceRollButton");
            faces.push_back(gm().selectDiceNumAn);
        }
        return faces;
    };
    const auto run = firstRolls();
    // The count equals the size only if all eight faces match the first. The cast matches the
    // signed type std::count returns.
    EXPECT_NE(std::count(run.begin(), run.end(), run[0]), long(run.size())) << "every match rolled the same first";
    EXPECT_EQ(firstRolls(), run);
}

}  // namespace
}  // namespace ludo_test

namespace ludo_test {
namespace {

// The families keep their names at the surface: fields, operations and token classes.
TEST_F(LudoTest, TheFamiliesShowUnderTheirOwnNames) {
    openMatch(4);
    place(tok(Yellow, 2), 7);
    eng::Fields f;
    gm().inspect(f);
    const eng::Json& j = f.json();
    EXPECT_EQ(j["YellowIII_Steps"], 7);
    EXPECT_EQ(j["YellowIII"], "Tokens/YellowIII");
    EXPECT_EQ(j["YellowIII_BTN"], "Tokens/YellowIII");
    EXPECT_EQ(j["YellowIII_Border"], "Tokens/YellowIII/YellowIII_Border");
    EXPECT_EQ(j["YellowIII_Pos"].size(), 3u);
    EXPECT_EQ(j["totGreenAtHome"], 0);
    EXPECT_EQ(j["activeBlue"], "Players/activeBlue");
    EXPECT_EQ(j["WinRed"], "Players/WinRed");
    EXPECT_EQ(j["DicePosYellow"], "Players/DicePosYellow");
    EXPECT_EQ(j["dice6_Roll"], "diceRoll/dice6_Roll");
    EXPECT_EQ(j["yellowPathBlocks"].size(), size_t(kN));
    EXPECT_EQ(j["winMessage"], "Canvas/UIWinAds/winMessage");
    EXPECT_EQ(j["diceLuck"].size(), 4u);
    // Five fields for each of 4 colours, five for each of 16 tokens, 6 faces and 16 others make
    // 122. Showing one more field, or one fewer, means changing this sum.
    EXPECT_EQ(j.size(), 5u * 4 + 5u * 16 + 6 + 16);  // colour and token families, faces, the rest

    auto* code = gm().token[tok(Yellow, 2)]->getByClass("YellowIII_CODE");
    ASSERT_NE(code, nullptr);
    // Step 7 is index 6 on the path.
    EXPECT_EQ(engine().statics("YellowIII_CODE")["YellowIII_Col"], gm().PathBlocks[Yellow][6]->name);
    EXPECT_EQ(engine().statics("MainMenu")["howManyPlayers"], 4);

    // Turn and roll are set by hand so that the operation can be called without the dice. The
    // steps go from 7 to 9 within the call, before any time passes.
    gm().playTurn = "YELLOW";
    gm().selectDiceNumAn = 2;
    EXPECT_TRUE(gm().call("YellowIII_UI"));
    EXPECT_EQ(gm().Steps[tok(Yellow, 2)], 9);
    // call answers false for a name it does not know, so the true above shows that the operation
    // was found.
    EXPECT_FALSE(gm().call("PurpleI_UI"));
}

}  // namespace
}  // namespace ludo_test
