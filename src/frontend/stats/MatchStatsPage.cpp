// SPDX-License-Identifier: MIT
#include "MatchStatsPage.h"
#include <algorithm>
#include <cstdio>
#include "match/MatchStatistics.h"
#include "match/MatchStore.h"
#include "platform/render/UI.h"
#include "records/Verify.h"

namespace {

// Lines without a label to show them are dropped: the index may lie past the list, and a slot in
// it may be null.
void setLine(const std::vector<eng::UIText*>& lines, size_t i, const std::string& text) {
    if (i < lines.size() && lines[i]) lines[i]->text = text;
}

// "easy" reads "Easy" on the page.
std::string levelTitle(std::string level) {
    // toupper is undefined for a negative char, hence the cast to unsigned char first.
    if (!level.empty()) level[0] = char(std::toupper(static_cast<unsigned char>(level[0])));
    return level;
}

// The computer's levels from the easiest; a level the page does not know goes last.
int difficulty(const std::string& level) {
    static const char* const kOrder[] = {"easy", "normal", "hard"};
    for (int i = 0; i < 3; ++i)
        if (level == kOrder[i]) return i;
    return 3;
}

}  // namespace

void MatchStatsPage::start() { fill(); }

void MatchStatsPage::ShowLudo() {
    game = "ludo";
    fill();
}

void MatchStatsPage::ShowSnakes() {
    game = "snakes";
    fill();
}

// Rebuilds the totals, the list and shown_ together, so they agree on one game. It runs at the
// start and on each choice of game, and ends by closing the record panel, which may still show a
// match of the other game.
void MatchStatsPage::fill() {
    const match::Statistics st = match::statistics(match::MatchStore::summaries(), game);
    if (heading) heading->text = game == "ludo" ? "LUDO" : "SNAKES & LADDERS";
    std::vector<std::string> lines;
    lines.push_back("Matches played: " + std::to_string(st.played) +
                    (st.abandoned ? " (" + std::to_string(st.abandoned) + " abandoned)" : ""));
    std::string wins;
    for (const auto& [seat, n] : st.winsBySeat)
        wins += (wins.empty() ? "Wins: " : ", ") + seat + " " + std::to_string(n);
    lines.push_back(wins.empty() ? "Wins: none yet" : wins);
    // The rates on a line of their own under their title: all three levels fit across the panel.
    std::vector<std::pair<std::string, match::Statistics::Against>> levels(st.againstLevel.begin(),
                                                                           st.againstLevel.end());
    // Levels unknown to difficulty() all rank 3; the stable sort keeps those in the order they
    // came.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto& a, const auto& b) { return difficulty(a.first) < difficulty(b.first); });
    std::string rates;
    for (const auto& [level, a] : levels) {
        char text[96];
        // The percentage is rounded down: 2 won of 3 easy matches reads "Easy 66% of 3". A level
        // with no matches gives 0 instead of a division by zero, and a piece longer than 95
        // characters is cut.
        std::snprintf(text, sizeof text, "%s%s %d%% of %d", rates.empty() ? "" : ", ", levelTitle(level).c_str(),
                      a.matches ? 100 * a.won / a.matches : 0, a.matches);
        rates += text;
    }
    lines.push_back(rates.empty() ? "Win rate against the computer: none played yet"
                                  : "Win rate against the computer:");
    // Added even when empty, so that the winning streak stays on the fifth summary line.
    lines.push_back(rates);
    lines.push_back("Longest winning streak: " + std::to_string(st.longestStreak));
    for (size_t i = 0; i < summary.size(); ++i) setLine(summary, i, i < lines.size() ? lines[i] : "");

    shown_.clear();
    for (size_t i = 0; i < matches.size(); ++i) {
        eng::GameObject* row = matches[i];
        if (!row) continue;
        // Rows past the end of the list are hidden: with 3 matches, rows 0 to 2 stay on.
        row->setActive(i < st.last.size());
        if (i >= st.last.size()) continue;
        // Just the number is kept; OpenMatch loads the whole record by it when asked.
        shown_.push_back(st.last[i].number);
        if (auto* label = row->getInChildren<eng::UIText>()) label->text = match::listLine(st.last[i]);
    }
    if (recordPanel) recordPanel->setActive(false);
}

void MatchStatsPage::OpenMatch(int i) {
    // The list counts from 1, so 1 opens shown_[0]; 0 and numbers past the listed matches do
    // nothing.
    if (i < 1 || size_t(i) > shown_.size() || !recordPanel) return;
    const auto record = match::MatchStore::record(shown_[size_t(i - 1)]);
    // The store may have no record under this number; the panel then stays as it was.
    if (!record) return;
    std::vector<std::string> lines = match::recordLines(*record);
    const match::Verdict v = match::verify(*record);
    lines.push_back(v.ok ? "Dice checked: every roll and the result match" : "Dice check: " + v.message);
    // Labels left over are blanked, or a short record would still show the last lines of a longer
    // one opened before it.
    for (size_t k = 0; k < recordLines.size(); ++k) setLine(recordLines, k, k < lines.size() ? lines[k] : "");
    recordPanel->setActive(true);
}

void MatchStatsPage::CloseRecord() {
    if (recordPanel) recordPanel->setActive(false);
}
