// SPDX-License-Identifier: MIT
// The finishing order: every row of the tables for two, three and four players.
#include <ostream>
#include "LudoTest.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"

namespace ludo_test {
namespace {

// The panel a finishing turn opens: Win while two or more colours are still playing, GameOver once
// only one is left. With three players the first finish therefore gives Win and the second
// GameOver; with two players the first finish already ends the match.
enum class Panel { Win, GameOver };

// One finish: the state set up by hand (players, before, finisher) and what the completing move
// must then produce. A null line means that no diagnostic line is required, and also that "GAME
// ENDED" must not appear.
struct FinishRow {
    const char* name;
    int players;
    std::vector<int> before;  // colours already finished and announced
    int finisher;             // the colour whose last token now enters the house
    const char* message;      // the win panel's line, or the toast at the end
    // The suffix that follows the scene name in the event log, as matchEvents() returns it.
    const char* event;
    const char* line;  // diagnostic line, or none
    // The playTurn string after the move; "NONE" in the rows that end the match.
    const char* next;
    Panel panel;
};

// GoogleTest finds this by argument lookup and prints it for a failing row, in place of the raw
// bytes of the struct.
void PrintTo(const FinishRow& r, std::ostream* os) {
    *os << ludo::kColourName[r.finisher] << " finishes";
    // The first colour gets " after ", later ones " and ", so Red and Green before Blue reads
    // "Blue finishes after Red and Green, 4 players".
    for (size_t i = 0; i < r.before.size(); ++i) *os << (i ? " and " : " after ") << ludo::kColourName[r.before[i]];
    *os << ", " << r.players << " players";
}

// Plays the last step of a colour through the real dice and token clicks, so that the finishing
// code runs as it does in a match; only the position before it is placed by hand.
class LudoFinish : public LudoTest, public ::testing::WithParamInterface<FinishRow> {
protected:
    // Three tokens in the house, the fourth one square short; its colour rolls the 1.
    void completeColour(int colour) {
        // kN is 57, so three tokens stand on step 57 and the fourth on 56, where a 1 brings it in
        // exactly.
        for (int i = 0; i < 3; ++i) place(tok(colour, i), kN);
        place(tok(colour, 3), kN - 1);
        // place() sets only the step, the position and the square's name, so the count of tokens
        // at home has to be set to match.
        gm().totAtHome[colour] = 3;
        gm().playTurn = ludo::kTurn[colour];
        // A frame runs with the new playTurn before the dice is clicked.
        step();
        roll(1);
        moveToken(tok(colour, 3));
    }
};

// The row's earlier finishers are put in place first, then the last token walks in, and the checks
// follow in time order: what holds as soon as the move is over, then what holds half a second
// later, when the panel is up.
TEST_P(LudoFinish, TheCompletingTurnActsItsRow) {
    const FinishRow& r = GetParam();
    openMatch(r.players);
    for (int c : r.before) finished(c);
    // Both flags follow from the number of earlier finishers: none leaves both true, one leaves
    // only WinAd2 true, two leave both false. They must agree with the colours placed above, since
    // finished() does not touch them.
    gm().WinAd1 = r.before.empty();
    gm().WinAd2 = r.before.size() < 2;
    // Cleared after the set-up, so the count of win sounds below covers the completing turn alone.
    eng::SoundLog::clear();
    completeColour(r.finisher);

    EXPECT_EQ(gm().playTurn, r.next);
    EXPECT_EQ(plays(audio::clip::kLudoWin), 1);  // only the new finisher's marker was hidden
    for (int c : r.before) EXPECT_TRUE(gm().Win[c]->activeSelf());
    EXPECT_TRUE(gm().Win[r.finisher]->activeSelf());
    if (r.line) EXPECT_TRUE(logged(r.line));
    // Checked in both directions: the rows for the second finish among three players must log it,
    // and the other rows must not. The null test comes first because a std::string cannot be built
    // from a null pointer.
    EXPECT_EQ(logged("GAME ENDED"), r.line && std::string(r.line) == "GAME ENDED");
    EXPECT_EQ(eng::Prefs::GetString(saved::PopStatus.name), "PopON");

    // A copy taken before the half-second wait, so the order compared below is that of the events
    // sent by the end of the move.
    const auto ev = matchEvents();
    // Gives an event's index in that copy; one that is not there gets the index just past the
    // last.
    auto at = [&](const std::string& s) { return std::find(ev.begin(), ev.end(), s) - ev.begin(); };
    ASSERT_TRUE(sent(r.event));
    GameObject* panel = r.panel == Panel::Win ? gm().UIWinAds : gm().UIGameOver;
    // The panel opens with a delay: still closed when the move has ended, open 0.5 s later.
    EXPECT_FALSE(panel->activeSelf());
    advance(0.5f);
    EXPECT_TRUE(panel->activeSelf());
    if (r.panel == Panel::Win) {
        EXPECT_EQ(gm().winMessage->text, r.message);
        EXPECT_FALSE(gm().WinAd1);
        // The first finish uses up WinAd1 alone and leaves WinAd2 true; the second finish clears
        // WinAd2 as well.
        EXPECT_EQ(gm().WinAd2, !r.before.size());
        // The panel is started after the row's event, except for Green and Yellow.
        if (std::string(r.event) == "_P4Won2_GreenYellow")
            EXPECT_LT(at("_WinAds"), at(r.event));
        else
            EXPECT_GT(at("_WinAds"), at(r.event));
        EXPECT_FALSE(sent("_GameOver"));
    } else {
        EXPECT_FALSE(sent("_WinAds"));
        // At the end of a match the order is fixed: "_GameOverLudo_1", then "_GameOver", then the
        // row's own event.
        EXPECT_LT(at("_GameOverLudo_1"), at("_GameOver"));
        EXPECT_LT(at("_GameOver"), at(r.event));
        EXPECT_FALSE(gm().UIWinAds->activeSelf());
    }
}

// Turns run Red, Blue, Green, Yellow with four players, without Green with three, and between Red
// and Green with two. In the Win rows the next colour is simply the one after the finisher.
// Neighbouring pairs have one row each, while the opposite pairs, Blue with Yellow and Red with
// Green, have one for each order of finishing. The row's name becomes the test's suffix, so it
// must be unique within the suite and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, LudoFinish,
    ::testing::Values(
        FinishRow{"P4Red", 4, {}, Red, "Red WON.!!", "_P4Won1_Red", "Red Player WON", "BLUE", Panel::Win},
        FinishRow{"P4Blue", 4, {}, Blue, "Blue WON.!!", "_P4Won1_Blue", "Blue Player WON", "GREEN", Panel::Win},
        FinishRow{"P4Green", 4, {}, Green, "Green WON.!!", "_P4Won1_Green", "Green Player WON", "YELLOW", Panel::Win},
        FinishRow{"P4Yellow", 4, {}, Yellow, "Yellow WON.!!", "_P4Won1_Yellow", "Yellow Player WON", "RED", Panel::Win},
        FinishRow{"P4RedBlue",
                  4,
                  {Red},
                  Blue,
                  "Red & Blue.!!",
                  "_P4Won2_RedBlue",
                  "RED & BLUE - ALREADY WON",
                  "GREEN",
                  Panel::Win},
        FinishRow{"P4BlueGreen",
                  4,
                  {Blue},
                  Green,
                  "Green & Blue.!!",
                  "_P4Won2_GreenBlue",
                  "GREEN & BLUE - ALREADY WON",
                  "YELLOW",
                  Panel::Win},
        FinishRow{"P4GreenYellow",
                  4,
                  {Green},
                  Yellow,
                  "Green & Yellow.!!",
                  "_P4Won2_GreenYellow",
                  "GREEN & YELLOW - ALREADY WON",
                  "RED",
                  Panel::Win},
        FinishRow{"P4YellowRed",
                  4,
                  {Yellow},
                  Red,
                  "Red & Yellow.!!",
                  "_P4Won2_RedYellow",
                  "YELLOW & RED - ALREADY WON",
                  "BLUE",
                  Panel::Win},
        FinishRow{"P4BlueYellowFromBlue",
                  4,
                  {Yellow},
                  Blue,
                  "Blue & Yellow.!!",
                  "_P4Won2_BlueYellow",
                  "BLUE & YELLOW - ALREADY WON",
                  "GREEN",
                  Panel::Win},
        FinishRow{"P4BlueYellowFromYellow",
                  4,
                  {Blue},
                  Yellow,
                  "Blue & Yellow.!!",
                  "_P4Won2_BlueYellow",
                  "BLUE & YELLOW - ALREADY WON",
                  "RED",
                  Panel::Win},
        FinishRow{"P4RedGreenFromRed",
                  4,
                  {Green},
                  Red,
                  "Red & Green.!!",
                  "_P4Won2_RedGreen",
                  "RED & GREEN - ALREADY WON",
                  "BLUE",
                  Panel::Win},
        FinishRow{"P4RedGreenFromGreen",
                  4,
                  {Red},
                  Green,
                  "Red & Green.!!",
                  "_P4Won2_RedGreen",
                  "RED & GREEN - ALREADY WON",
                  "YELLOW",
                  Panel::Win},
        FinishRow{"P4RedGreenBlue",
                  4,
                  {Red, Green},
                  Blue,
                  "Red, Green & Blue WON!",
                  "_P4Won3_RedGreenBlue",
                  nullptr,
                  "NONE",
                  Panel::GameOver},
        FinishRow{"P4RedGreenYellow",
                  4,
                  {Red, Green},
                  Yellow,
                  "Red, Green & Yellow WON!",
                  "_P4Won3_RedGreenYellow",
                  nullptr,
                  "NONE",
                  Panel::GameOver},
        FinishRow{"P4BlueGreenYellow",
                  4,
                  {Blue, Green},
                  Yellow,
                  "Blue, Green & Yellow WON!",
                  "_P4Won3_BlueGreenYellow",
                  nullptr,
                  "NONE",
                  Panel::GameOver},
        FinishRow{"P4BlueRedYellow",
                  4,
                  {Blue, Red},
                  Yellow,
                  "Blue, Red & Yellow WON!",
                  "_P4Won3_BlueRedYellow",
                  nullptr,
                  "NONE",
                  Panel::GameOver},
        FinishRow{"P3Red", 3, {}, Red, "Red WON.!!", "_P3Won1_Red", "Red Player WON", "BLUE", Panel::Win},
        FinishRow{"P3Blue", 3, {}, Blue, "Blue WON.!!", "_P3Won1_Blue", "Blue Player WON", "YELLOW", Panel::Win},
        FinishRow{"P3Yellow", 3, {}, Yellow, "Yellow WON.!!", "_P3Won1_Yellow", "Yellow Player WON", "RED", Panel::Win},
        FinishRow{
            "P3BlueRed", 3, {Blue}, Red, "Blue & Red WON!", "_P3Won2_BlueRed", "GAME ENDED", "NONE", Panel::GameOver},
        FinishRow{"P3BlueYellow",
                  3,
                  {Blue},
                  Yellow,
                  "Blue & Yellow WON!",
                  "_P3Won2_BlueYellow",
                  "GAME ENDED",
                  "NONE",
                  Panel::GameOver},
        FinishRow{"P3YellowRed",
                  3,
                  {Red},
                  Yellow,
                  "Yellow & Red WON!",
                  "_P3Won2_YellowRed",
                  "GAME ENDED",
                  "NONE",
                  Panel::GameOver},
        FinishRow{"P2Red", 2, {}, Red, "Red WON!", "_P2Won_Red", nullptr, "NONE", Panel::GameOver},
        FinishRow{"P2Green", 2, {}, Green, "Green WON!", "_P2Won_Green", nullptr, "NONE", Panel::GameOver}),
    [](const auto& info) { return std::string(info.param.name); });

// A later turn, after the finishes are over: the roller cannot move, and the turn must pass over
// the finished colours to next. In P4Red, Yellow rolls, Red is passed over and Blue plays.
struct SkipRow {
    const char* name;
    int players;
    std::vector<int> done;  // finished colours
    int roller;             // rolls a 3 with every token in its yard: the turn moves on
    const char* line;
    int next;
};

void PrintTo(const SkipRow& r, std::ostream* os) {
    *os << ludo::kColourName[r.roller] << " rolls, " << ludo::kColourName[r.next] << " next, " << r.players
        << " players";
}

// A class of its own because its parameter type differs from that of LudoFinish.
class LudoSkip : public LudoTest, public ::testing::WithParamInterface<SkipRow> {};

// Later, each time a finished colour's turn comes, the row only hands the turn on.
TEST_P(LudoSkip, FinishedColoursAreSkippedSilently) {
    // The finishes are set up directly, with the two flags as those finishes would have left them.
    const SkipRow& r = GetParam();
    openMatch(r.players);
    for (int c : r.done) finished(c);
    gm().WinAd1 = false;
    gm().WinAd2 = r.done.size() < 2;
    gm().playTurn = ludo::kTurn[r.roller];
    step();
    eng::SoundLog::clear();
    // Opening the match may already have sent events, so the row is held to adding none rather
    // than to an empty log.
    const size_t eventsBefore = matchEvents().size();
    roll(3);
    EXPECT_EQ(gm().playTurn, ludo::kTurn[r.next]);
    // The dice must move along with the turn, to the place of the colour that plays next.
    EXPECT_EQ(gm().diceRoll->position(), gm().DicePos[r.next]->position());
    EXPECT_TRUE(logged(r.line));
    EXPECT_EQ(plays(audio::clip::kLudoWin), 0);
    EXPECT_EQ(matchEvents().size(), eventsBefore);
    // Longer than the 0.5 s after which a real finish shows its win panel, so a panel started by
    // mistake would be open by now.
    advance(0.6f);
    EXPECT_FALSE(gm().UIWinAds->activeSelf());
}

// A neighbouring pair is passed in one go: with Red and Blue done, Yellow's roll leads straight to
// Green. Opposite colours are met one at a time, hence a row for each. Three players need only
// single finishers, because a second finish ends that match.
INSTANTIATE_TEST_SUITE_P(
    Rows, LudoSkip,
    ::testing::Values(SkipRow{"P4Red", 4, {Red}, Yellow, "Red Player WON", Blue},
                      SkipRow{"P4Blue", 4, {Blue}, Red, "Blue Player WON", Green},
                      SkipRow{"P4Green", 4, {Green}, Blue, "Green Player WON", Yellow},
                      SkipRow{"P4Yellow", 4, {Yellow}, Green, "Yellow Player WON", Red},
                      SkipRow{"P4RedBlue", 4, {Red, Blue}, Yellow, "RED & BLUE - ALREADY WON", Green},
                      SkipRow{"P4BlueGreen", 4, {Blue, Green}, Red, "GREEN & BLUE - ALREADY WON", Yellow},
                      SkipRow{"P4GreenYellow", 4, {Green, Yellow}, Blue, "GREEN & YELLOW - ALREADY WON", Red},
                      SkipRow{"P4YellowRed", 4, {Yellow, Red}, Green, "YELLOW & RED - ALREADY WON", Blue},
                      SkipRow{"P4BlueYellowFromBlue", 4, {Blue, Yellow}, Red, "BLUE & YELLOW - ALREADY WON", Green},
                      SkipRow{"P4BlueYellowFromYellow", 4, {Blue, Yellow}, Green, "BLUE & YELLOW - ALREADY WON", Red},
                      SkipRow{"P4RedGreenFromRed", 4, {Red, Green}, Yellow, "RED & GREEN - ALREADY WON", Blue},
                      SkipRow{"P4RedGreenFromGreen", 4, {Red, Green}, Blue, "RED & GREEN - ALREADY WON", Yellow},
                      SkipRow{"P3Red", 3, {Red}, Yellow, "Red Player WON", Blue},
                      SkipRow{"P3Blue", 3, {Blue}, Red, "Blue Player WON", Yellow},
                      SkipRow{"P3Yellow", 3, {Yellow}, Blue, "Yellow Player WON", Red}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LudoTest, AFinishingTurnThatCapturesKeepsTheTurnWithTheCapturer) {
    // Red is done; Yellow lands on Blue and hands on to RED, which is skipped to BLUE by the
    // finishing row; the capture then gives Yellow the roll.
    openMatch(4);
    // With Red finished, Yellow's hand-on cannot stop at Red, which brings the finishing row into
    // the same turn as the capture.
    finished(Red);
    gm().WinAd1 = false;
    gm().playTurn = "YELLOW";
    place(tok(Yellow, 0), 10);
    // Index 12 is step 13 of Yellow's path, where the token on step 10 lands with a 3. stepOn()
    // turns that square into Blue's own step number, as each colour counts along its own path.
    GameObject* target = gm().PathBlocks[Yellow][12];
    place(tok(Blue, 0), stepOn(Blue, target));
    step();
    roll(3);
    moveToken(tok(Yellow, 0));
    EXPECT_EQ(gm().Steps[tok(Blue, 0)], 0);
    EXPECT_EQ(gm().playTurn, "YELLOW");
    // Shows that the turn really went through the skipping row before the capture took it back to
    // Yellow.
    EXPECT_TRUE(logged("Red Player WON"));
}

}  // namespace
}  // namespace ludo_test
