// SPDX-License-Identifier: MIT
// The statistics page after a restart shows what played matches put in the store: the totals
// per game, the last matches, and a match opened as its record, reached from the home screen.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include "layouts/Scenes.h"
#include "match/MatchStatistics.h"
#include "match/MatchStore.h"
#include "match/PlayedMatches.h"
#include "platform/render/UI.h"
#include "platform/storage/Prefs.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace stats_test {
namespace {

// Plays whole matches, restarts the game on the same data folder and compares the statistics page
// with what was played. Each test keeps its own account, either the winners or a list of Played
// entries, and totalsOf turns such a list into the summary lines the page should show. Names and
// single rolls come from the kept records, since the account does not hold them. restart() leaves
// no screen open, so a test has to open a scene after it, and the account must be in playing order
// for the streaks and the newest-first rows to agree.
class MatchStatsPageTest : public match_test::PlayedMatches {
protected:
    // The store is opened on a new folder for each test, so the match counts start from nothing.
    // The base setup comes first, and the consent answer is written after the opening so that it
    // lands in this store.
    void SetUp() override {
        PlayedMatches::SetUp();
        char tmpl[] = "/tmp/ls-stats-XXXXXX";
        folder_ = mkdtemp(tmpl);
        eng::Prefs::open(folder_);
        saved::npa.set(0);  // the consent prompt answered in this store too
    }
    // The folder goes last, after the engine is reset. The error code keeps a failed removal from
    // throwing out of the teardown.
    void TearDown() override {
        eng::Engine::reset();
        PlayedMatches::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // The game closes and starts again on the same data folder.
    void restart() {
        // The store is closed before the engine is reset and opened again only after the game is
        // installed, so the page that follows has just the folder to read from.
        eng::Prefs::close();
        eng::Engine::reset();
        game::install();
        eng::Prefs::open(folder_);
    }
    // Looks for the text below the object too, so plain lines and the labels of buttons are read
    // by the same call.
    std::string shown(const std::string& path) { return obj(path).getInChildren<eng::UIText>(true)->text; }
    std::string folder_;
};

using match_test::Played;

// The seat's name as the kept record has it.
std::string nameOf(const Played& p, int seat) {
    // A match or seat that was not kept gives a text naming both, so the comparison fails with a
    // readable message instead of a null access.
    const auto r = match::MatchStore::record(p.number);
    const match::SeatRecord* s = r ? r->seatOf(seat) : nullptr;
    return s ? s->name : "<match " + std::to_string(p.number) + " seat " + std::to_string(seat) + " not kept>";
}

// Turns "easy" into "Easy". The level must not be empty, and the cast is needed because toupper is
// undefined for negative char values.
std::string titled(std::string level) {
    level[0] = char(std::toupper(static_cast<unsigned char>(level[0])));
    return level;
}

// The page's totals of a game, worked out from the matches as they were played.
std::vector<std::string> totalsOf(const std::vector<Played>& played, const std::string& game) {
    int matches = 0, left = 0, streak = 0, longest = 0;
    std::map<std::string, int> wins;
    std::map<std::string, std::pair<int, int>> against;  // level: matches, won by a person
    for (const Played& p : played) {
        if (p.game != game) continue;
        ++matches;
        // An abandoned match counts as played and as abandoned, and nothing more: it adds no win
        // or rate and leaves a running streak as it was.
        if (p.left) {
            ++left;
            continue;
        }
        // The set folds equal levels together, so a match of a person against two easy computers
        // counts once against easy, not twice.
        const std::set<std::string> levels(p.levels.begin(), p.levels.end());
        if (!levels.count("person")) continue;  // computers alone: no person won or lost
        const bool won = p.personWon();
        // The win goes to the seat that finished first, under the name in the kept record.
        if (won) wins[nameOf(p, p.order.front())]++;
        for (const std::string& level : levels)
            if (level != "person") {
                // A match with an easy and a normal computer counts for both levels. A match
                // between people only adds to neither, but still reaches the wins and the streak.
                against[level].first++;
                against[level].second += won;
            }
        // Only a match that a person took part in and lost sets the streak back to 0. Wins, then a
        // loss, then one win give a streak of 1, while the longest run is kept apart.
        streak = won ? streak + 1 : 0;
        longest = std::max(longest, streak);
    }
    // The lines are pushed in the order of Summary1 to Summary5, and the tests pair them by index.
    std::vector<std::string> lines{"Matches played: " + std::to_string(matches) +
                                   (left ? " (" + std::to_string(left) + " abandoned)" : "")};
    std::string w;
    // The map is sorted, so names come in alphabetical order whoever won first, as in "Wins: P1 3,
    // P2 1".
    for (const auto& [name, n] : wins) w += (w.empty() ? "Wins: " : ", ") + name + " " + std::to_string(n);
    lines.push_back(wins.empty() ? "Wins: none yet" : w);
    lines.push_back("Win rate against the computer:");
    std::string rates;
    // The list fixes the order from easy to hard, which the map's alphabetical order would not
    // give. The division drops the fraction, so 2 wins of 3 show as 66%. It cannot divide by zero,
    // as a level has an entry only after a match was counted for it.
    for (const char* level : {"easy", "normal", "hard", "computer"})
        if (const auto a = against.find(level); a != against.end())
            rates += (rates.empty() ? "" : ", ") + titled(level) + " " +
                     std::to_string(100 * a->second.second / a->second.first) + "% of " +
                     std::to_string(a->second.first);
    lines.push_back(rates);
    lines.push_back("Longest winning streak: " + std::to_string(longest));
    return lines;
}

TEST_F(MatchStatsPageTest, ShowsWhatPlayedMatchesPutThereAfterARestart) {
    // Two matches of a person (P1) against the computer (P2), played by pointer.
    std::vector<int> winners;
    // The loop number is also passed as the board, which lets the kept matches be told apart at
    // the end.
    for (int match = 0; match < 2; ++match) {
        startMatch(2, {false, true}, match);
        ASSERT_TRUE(playToTheEnd());
        winners.push_back(snakes::winner(gm().matchState()));
    }
    // The person sits on seat 0, so the zeros among the winners are the person's wins. The dice
    // decide how many there are, and the expectations below are built from the count.
    const int personWins = int(std::count(winners.begin(), winners.end(), 0));
    // A match of two computers counts as played, and not against the person's rate or streak.
    startMatch(2, {true, true}, 2);
    ASSERT_TRUE(playToTheEnd());
    restart();

    open(scene::HOME);
    step();
    click(scene::MatchStats);
    step(2);
    ASSERT_EQ(scene(), scene::MatchStats);
    EXPECT_EQ(shown("Canvas/Summary1"), "Matches played: 0") << "the page opens on Ludo";
    click("ShowSnakes");
    EXPECT_EQ(shown("Canvas/Heading"), "SNAKES & LADDERS");
    EXPECT_EQ(shown("Canvas/Summary1"), "Matches played: 3");
    EXPECT_EQ(shown("Canvas/Summary2"), personWins ? "Wins: P1 " + std::to_string(personWins) : "Wins: none yet");
    EXPECT_EQ(shown("Canvas/Summary3"), "Win rate against the computer:");
    // Two matches count here, so each win is worth 50 percent: 0, 50 or 100. The match between
    // computers would have made it "of 3".
    EXPECT_EQ(shown("Canvas/Summary4"), "Computer " + std::to_string(50 * personWins) + "% of 2");
    // Two wins in a row make 2. A single win makes 1 whether it came first or second.
    EXPECT_EQ(shown("Canvas/Summary5"),
              "Longest winning streak: " + std::to_string(winners == std::vector<int>{0, 0} ? 2
                                                          : personWins                      ? 1
                                                                                            : 0));
    const auto kept = match::MatchStore::summaries();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(shown("Canvas/OpenMatch1"), match::listLine(kept[0]));
    EXPECT_EQ(shown("Canvas/OpenMatch2"), match::listLine(kept[1]));
    EXPECT_EQ(shown("Canvas/OpenMatch3"), match::listLine(kept[2]));
    // Three matches fill three rows, and the next row stays hidden instead of showing empty.
    EXPECT_FALSE(obj("Canvas/OpenMatch4").activeSelf());
    EXPECT_EQ(kept[0].board, 2) << "newest first";
    EXPECT_EQ(kept[1].board, 1);

    // Row 2 is kept[1], the second match against the computer.
    click("Canvas/OpenMatch2");
    ASSERT_TRUE(obj("Canvas/MatchRecord").activeSelf());
    EXPECT_EQ(shown("Canvas/MatchRecord/Line1").rfind("Snakes & Ladders #" + std::to_string(kept[1].number), 0), 0u);
    const auto lines = match::recordLines(*match::MatchStore::record(kept[1].number));
    // The lines are counted from 0 and the labels from 1, so lines[3] is Line4. The dice check
    // takes the label just after the last of them.
    EXPECT_EQ(shown("Canvas/MatchRecord/Line4"), lines[3]) << "the first seat's rolls and jumps";
    EXPECT_EQ(shown("Canvas/MatchRecord/Line" + std::to_string(lines.size() + 1)),
              "Dice checked: every roll and the result match");
    click("CloseRecord");
    EXPECT_FALSE(obj("Canvas/MatchRecord").activeSelf());
}

// Twenty matches of both games, played from the home screen by pointer; after a restart the page
// shows, per game, what they were, reached by pointer and by the keyboard.
TEST_F(MatchStatsPageTest, TwentyPlayedMatchesShowAfterARestart) {
    using L = ludo::Level;
    // An empty level stands for a person's seat.
    constexpr std::optional<L> kPerson;
    const std::vector<match_test::LudoPlan> plans = {
        {2, {kPerson, L::Easy, kPerson, kPerson}},        {3, {kPerson, kPerson, L::Normal, L::Easy}},
        {2, {L::Hard, kPerson, kPerson, kPerson}, 0, 20}, {2, {kPerson, kPerson, kPerson, kPerson}, 0, 0, true},
        {2, {kPerson, kPerson, kPerson, kPerson}},        {4, {kPerson, L::Easy, kPerson, L::Normal}},
        {2, {kPerson, L::Normal, kPerson, kPerson}},      {2, {L::Easy, kPerson, kPerson, kPerson}},
        {3, {kPerson, kPerson, L::Hard, kPerson}},        {2, {kPerson, L::Easy, kPerson, kPerson}},
        {2, {kPerson, L::Hard, kPerson, kPerson}},        {3, {L::Easy, kPerson, L::Easy, kPerson}},
    };
    open(scene::Splash_HOME);
    std::vector<Played> played;
    for (size_t i = 0; i < plans.size(); ++i) {
        SCOPED_TRACE("Ludo match " + std::to_string(i + 1));
        // A plan marked "again" leads straight into the next match, so the fifth starts from the
        // end of the fourth without passing the menu.
        if (i == 0 || !plans[i - 1].again) toMenu(scene::MENU_Ludo);
        played.push_back(playLudo(plans[i]));
        // A fatal failure inside a helper only leaves that helper. Without this check the
        // remaining matches would be played from a broken state.
        if (HasFatalFailure()) return;
    }
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE("Snakes & Ladders match " + std::to_string(i + 1));
        toMenu(scene::MENU_Snake);
        // The seats run 2, 3, 4, 2, 3, 4, 2, 3 over the eight matches, so each table size appears
        // at least twice.
        played.push_back(playSnakes(2 + i % 3, {i % 4 == 3, i % 2 == 0, true}));
        if (HasFatalFailure()) return;
    }
    // Taken before the restart, so that the record opened later is compared with what was kept at
    // the time of playing.
    const auto before = match::MatchStore::all();
    ASSERT_EQ(before.size(), 20u);
    restart();

    // A new start: the loader, the home screen, its statistics button.
    open(scene::Splash_HOME);
    ASSERT_TRUE(continueByPointer());
    ASSERT_TRUE(runUntil([&] { return scene() == scene::HOME; }, 2));
    step();
    click(scene::MatchStats);
    step(2);
    ASSERT_EQ(scene(), scene::MatchStats);
    for (const std::string game : {"ludo", "snakes"}) {
        SCOPED_TRACE(game);
        if (game == "snakes") click("ShowSnakes");
        EXPECT_EQ(shown("Canvas/Heading"), game == "ludo" ? "LUDO" : "SNAKES & LADDERS");
        const std::vector<std::string> totals = totalsOf(played, game);
        for (size_t i = 0; i < totals.size(); ++i)
            EXPECT_EQ(shown("Canvas/Summary" + std::to_string(i + 1)), totals[i]);
        // The last matches, newest first.
        size_t row = 0;
        // The account is oldest first, so it is walked backwards. The row number grows only for
        // matches of the current game, as each game has its own list.
        for (auto p = played.rbegin(); p != played.rend(); ++p) {
            if (p->game != game) continue;
            const std::string line = shown("Canvas/OpenMatch" + std::to_string(++row));
            // The space after the number matters: without it "#1" would also match the line of
            // match 12.
            EXPECT_EQ(line.rfind("#" + std::to_string(p->number) + " ", 0), 0u) << line;
            // An abandoned match has no winner to name, so only the word is looked for.
            EXPECT_NE(line.find(p->left ? std::string("abandoned") : nameOf(*p, p->order.front()) + " won"),
                      std::string::npos)
                << line;
            EXPECT_NE(line.find(", " + std::to_string(p->seats.size()) + " seats"), std::string::npos) << line;
        }
        // Counts that every match of the game had a row, 12 for Ludo and 8 for the other, and that
        // no further row is shown.
        EXPECT_EQ(row, game == "ludo" ? plans.size() : 8u);
        EXPECT_FALSE(obj("Canvas/OpenMatch" + std::to_string(row + 1)).activeSelf());
    }

    // A finished Ludo match with computers opens as its record: the seats' levels and tallies.
    click("ShowLudo");
    // With the newest of the twelve in row 1, index 5 lands in row 12 - 5 = 7.
    const Played& opened = played[5];  // the four-seat match, listed seventh of twelve
    click("Canvas/OpenMatch7");
    ASSERT_TRUE(obj("Canvas/MatchRecord").activeSelf());
    EXPECT_EQ(shown("Canvas/MatchRecord/Line1").rfind("Ludo #" + std::to_string(opened.number) + ", ", 0), 0u);
    EXPECT_EQ(shown("Canvas/MatchRecord/Line2").rfind("Finished after ", 0), 0u);
    std::string order = "Order:";
    for (int seat : opened.order) order += " " + nameOf(opened, seat);
    EXPECT_EQ(shown("Canvas/MatchRecord/Line3"), order);
    // This list is oldest first, unlike the page, so the same index 5 fits. The number check
    // guards the pairing before the rolls are compared.
    const match::MatchRecord& kept = before[5];
    ASSERT_EQ(kept.number, opened.number);
    for (size_t s = 0; s < opened.seats.size(); ++s) {
        // The tallies are counted again from the single turns, so the page's sums are checked
        // against the rolls themselves.
        int rolls = 0, sixes = 0;
        for (const match::TurnRecord& t : kept.turns)
            if (t.seat == opened.seats[s]) {
                ++rolls;
                sixes += t.roll == 6;
            }
        const std::string line = shown("Canvas/MatchRecord/Line" + std::to_string(4 + s));
        EXPECT_EQ(line.rfind(nameOf(opened, opened.seats[s]) + " (" + opened.levels[s] + "): " + std::to_string(rolls) +
                                 " rolls, " + std::to_string(sixes) + " sixes, ",
                             0),
                  0u)
            << line;
    }
    EXPECT_EQ(shown("Canvas/MatchRecord/Line" + std::to_string(4 + opened.seats.size() + 4)),
              "Dice checked: every roll and the result match");
    click("CloseRecord");
    EXPECT_FALSE(obj("Canvas/MatchRecord").activeSelf());

    // The same by the keyboard alone.
    restart();
    open(scene::Splash_HOME);
    ASSERT_TRUE(continueByKeys());
    ASSERT_TRUE(runUntil([&] { return scene() == scene::HOME; }, 2));
    step();
    ASSERT_TRUE(pressByKeys(scene::MatchStats));
    step(2);
    ASSERT_EQ(scene(), scene::MatchStats);
    ASSERT_TRUE(pressByKeys("ShowSnakes"));
    EXPECT_EQ(shown("Canvas/Summary1"), totalsOf(played, "snakes")[0]);
    ASSERT_TRUE(pressByKeys("Canvas/OpenMatch1"));
    ASSERT_TRUE(obj("Canvas/MatchRecord").activeSelf());
    // The Snakes & Ladders matches were played last, so the last entry of the account is also the
    // first row of this list.
    EXPECT_EQ(shown("Canvas/MatchRecord/Line1").rfind("Snakes & Ladders #" + std::to_string(played.back().number), 0),
              0u);
    ASSERT_TRUE(pressByKeys("CloseRecord"));
    EXPECT_FALSE(obj("Canvas/MatchRecord").activeSelf());
}

}  // namespace
}  // namespace stats_test
