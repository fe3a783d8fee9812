// SPDX-License-Identifier: MIT
// Twenty Ludo matches played in a row from the menu, as persons play them beside computer
// colours: every kept record says what the screen showed, exports to a file that --verify-match
// passes, and fails with one roll or one choice changed, naming that turn.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include "PlayedMatches.h"
#include "app/MatchFiles.h"
#include "ludo/Rules.h"
#include "match/MatchStore.h"
#include "settings/SceneNames.h"

namespace match_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using L = ludo::Level;

constexpr std::optional<L> kPerson;

// 2 to 4 seats (Red and Green; Red, Blue and Yellow; all four), persons and computers of every
// level; three left early (one after the back key), two followed by "PLAY AGAIN" on the same seats.
const std::vector<LudoPlan> kPlans = {
    {2, {kPerson, L::Easy, kPerson, kPerson}},     {2, {kPerson, L::Normal, kPerson, kPerson}, 30},
    {3, {kPerson, kPerson, L::Hard, L::Easy}},     {4, {kPerson, L::Easy, L::Easy, L::Easy}, 0, 0, true},
    {4, {kPerson, L::Easy, L::Easy, L::Easy}},     {2, {L::Hard, kPerson, kPerson, kPerson}, 0, 25},
    {2, {kPerson, kPerson, kPerson, kPerson}},     {3, {kPerson, kPerson, L::Normal, kPerson}, 0, 0, true},
    {3, {kPerson, kPerson, L::Normal, kPerson}},   {4, {kPerson, L::Normal, kPerson, L::Hard}, 12, 40},
    {2, {kPerson, L::Hard, kPerson, kPerson}},     {2, {L::Easy, kPerson, kPerson, kPerson}},
    {3, {L::Normal, kPerson, kPerson, L::Normal}}, {4, {kPerson, L::Hard, L::Hard, L::Hard}},
    {2, {kPerson, L::Easy, kPerson, kPerson}, 8},  {3, {kPerson, kPerson, L::Easy, kPerson}},
    {4, {kPerson, kPerson, L::Normal, L::Easy}},   {2, {kPerson, L::Normal, kPerson, kPerson}, 0, 10},
    {3, {L::Hard, kPerson, L::Easy, kPerson}},     {2, {kPerson, kPerson, kPerson, kPerson}},
};

json read(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

// --verify-match on the file: its exit code and what it printed.
std::pair<int, std::string> verifyFile(const fs::path& p) {
    testing::internal::CaptureStdout();
    const int code = app::verifyMatchFile(p.string());
    return {code, testing::internal::GetCapturedStdout()};
}

// Each token's step before every turn, as the record's own turns put them.
std::vector<std::array<int, ludo::kTokens>> stepsBefore(const json& turns) {
    std::vector<std::array<int, ludo::kTokens>> before;
    std::array<int, ludo::kTokens> steps{};
    for (const json& t : turns) {
        before.push_back(steps);
        if (t["choice"].get<int>() >= 0) steps[size_t(t["choice"].get<int>())] = t["after"].get<int>();
        for (int k = 0; k < ludo::kTokens; ++k)
            if (t.value("captured", 0u) & (1u << k)) steps[size_t(k)] = 0;
    }
    return before;
}

// One change to the record's turns, and the turn (from 0) it changes.
struct Change {
    std::string what;
    size_t turn = 0;
    json record;
};

// The record with one roll changed, and with one choice changed: another token of the colour,
// one standing elsewhere, so the move is a different one; and a move turned into a pass.
std::vector<Change> changes(const json& record, std::mt19937& pick) {
    const json& turns = record["turns"];
    std::vector<Change> out;
    const size_t rolled = pick() % turns.size();
    Change roll{"a roll", rolled, record};
    roll.record["turns"][rolled]["roll"] = turns[rolled]["roll"].get<int>() % 6 + 1;
    out.push_back(roll);

    const auto before = stepsBefore(turns);
    std::vector<std::pair<size_t, int>> others;  // turn, the other token
    std::vector<size_t> moves;
    for (size_t i = 0; i < turns.size(); ++i) {
        const int k = turns[i]["choice"].get<int>();
        if (k < 0) continue;
        moves.push_back(i);
        const int first = k / ludo::kTokensPerColour * ludo::kTokensPerColour;
        for (int o = first; o < first + ludo::kTokensPerColour; ++o)
            if (before[i][size_t(o)] != before[i][size_t(k)]) others.push_back({i, o});
    }
    if (!others.empty()) {
        const auto [turn, other] = others[pick() % others.size()];
        Change chosen{"a choice", turn, record};
        chosen.record["turns"][turn]["choice"] = other;
        out.push_back(chosen);
    }
    if (!moves.empty()) {
        const size_t turn = moves[pick() % moves.size()];
        Change passed{"a move made a pass", turn, record};
        passed.record["turns"][turn]["choice"] = -1;
        out.push_back(passed);
    }
    return out;
}

class PlayedLudoRecords : public PlayedMatches {};

TEST_F(PlayedLudoRecords, TwentyMatchesVerifyAndOneChangedRollOrChoiceDoesNot) {
    open(scene::Splash_HOME);
    toMenu(scene::MENU_Ludo);
    std::vector<Played> played;
    for (size_t i = 0; i < kPlans.size(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i + 1));
        if (i > 0 && !kPlans[i - 1].again) toMenu(scene::MENU_Ludo);
        played.push_back(playLudo(kPlans[i]));
        if (HasFatalFailure()) return;
    }

    // What the store keeps is what the screens showed.
    const auto kept = match::MatchStore::all();
    ASSERT_EQ(kept.size(), played.size());
    int won = 0, left = 0, seats[5] = {};
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i + 1));
        const match::MatchRecord& r = kept[i];
        EXPECT_EQ(r.number, played[i].number);
        EXPECT_EQ(r.game, "ludo");
        EXPECT_FALSE(r.rigged);
        EXPECT_EQ(r.end, played[i].left ? match::End::Abandoned : match::End::Finished);
        EXPECT_EQ(r.order, played[i].order);
        ASSERT_EQ(r.seats.size(), played[i].seats.size());
        for (size_t s = 0; s < r.seats.size(); ++s) {
            EXPECT_EQ(r.seats[s].seat, played[i].seats[s]);
            EXPECT_EQ(r.seats[s].level, played[i].levels[s]);
        }
        won += !played[i].order.empty();
        left += played[i].left;
        seats[r.seats.size()]++;
    }
    EXPECT_EQ(left, 3);
    EXPECT_EQ(won, 17);
    EXPECT_GT(seats[2] * seats[3] * seats[4], 0);

    // Exported as --export-matches writes them, each passes --verify-match.
    const fs::path out = fs::temp_directory_path() / ("ls-played-" + std::to_string(::getpid()));
    fs::create_directories(out);
    testing::internal::CaptureStdout();
    EXPECT_EQ(app::exportKeptMatches(out.string()), 0);
    testing::internal::GetCapturedStdout();
    std::mt19937 pick(5);
    int refused = 0;
    for (const match::MatchRecord& r : kept) {
        const fs::path file = out / ("match-" + std::to_string(r.number) + ".json");
        SCOPED_TRACE(file.string());
        const auto [code, said] = verifyFile(file);
        EXPECT_EQ(code, 0) << said;
        EXPECT_EQ(
            said.rfind("verified: every roll and the result match: " + std::to_string(r.turns.size()) + " turns", 0),
            0u)
            << said;
        for (const Change& c : changes(read(file), pick)) {
            SCOPED_TRACE(c.what + " changed at turn " + std::to_string(c.turn + 1));
            const fs::path changed = out / "changed.json";
            std::ofstream(changed) << c.record.dump();
            const auto [changedCode, where] = verifyFile(changed);
            EXPECT_EQ(changedCode, 1) << where;
            EXPECT_EQ(where.rfind("differs: turn " + std::to_string(c.turn + 1) + ": ", 0), 0u) << where;
            ++refused;
        }
    }
    EXPECT_GE(refused, 3 * int(kept.size()) - 2);
    std::error_code ec;
    fs::remove_all(out, ec);
}

}  // namespace
}  // namespace match_test
