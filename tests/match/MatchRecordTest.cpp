// SPDX-License-Identifier: MIT
// The dice of a match and its record: the faces and the commitment against an independent
// SHA-256, simulated matches that verify from their records, and records with one thing
// changed that do not.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "ludo/LudoBoard.h"
#include "ludo/Simulator.h"
#include "match/MatchDice.h"
#include "records/SimulatedRecord.h"
#include "records/Verify.h"

namespace match_test {
namespace {

using match::MatchRecord;

// Reference values from Python's hashlib over the same bytes (struct.pack('<QQ') and '<QQI').
TEST(MatchDice, FacesAndCommitmentAreSha256OfTheSeed) {
    EXPECT_EQ(match::commitment(20261231, 1), "12f5bfffc6f0148c780f471029d7e0296f6861a3898a12c6b210284127373ff2");
    EXPECT_EQ(match::commitment(0, 0), "374708fff7719dd5979ec875d56cd2286f6d3cf7ec317a3b25632aab28ec37bb");
    const struct {
        uint64_t seed;
        std::vector<int> faces;
    } cases[] = {
        {20261231, {6, 1, 5, 5, 3, 1, 1, 3, 2, 2, 1, 2}},
        {~0ull, {3, 3, 1, 2, 5, 2, 5, 4, 2, 6, 4, 4}},
    };
    for (const auto& c : cases) {
        match::MatchDice dice(c.seed);
        std::vector<int> got;
        for (size_t i = 0; i < c.faces.size(); ++i) got.push_back(dice.roll());
        EXPECT_EQ(got, c.faces) << c.seed;
        EXPECT_EQ(match::face(c.seed, 3), c.faces[3]) << "a face depends on the seed and its number alone";
    }
}

// The simulator's matches, through their JSON, as --export-matches writes them.
std::vector<MatchRecord> simulated(const std::vector<ludo::Level>& levels, int matches, uint64_t seed) {
    std::vector<MatchRecord> out;
    ludo::simulate(ludo_board::rulesBoard(), levels, matches, seed, false, 0,
                   [&](uint64_t diceSeed, const std::vector<ludo::Level>&, const std::vector<ludo::Turn>& turns, int) {
                       const MatchRecord r = match::simulatedRecord(int64_t(out.size()) + 1, diceSeed, levels, turns);
                       std::string error;
                       out.push_back(*match::fromJson(match::toJson(r), error));
                   });
    return out;
}

TEST(VerifyMatch, EverySimulatedMatchVerifies) {
    using ludo::Level;
    const std::vector<std::vector<Level>> lineUps = {
        {Level::Easy, Level::Hard},
        {Level::Normal, Level::Easy, Level::Hard},
        {Level::Hard, Level::Normal, Level::Easy, Level::Normal},
    };
    int verified = 0, turns = 0;
    for (const auto& levels : lineUps) {
        const auto records = simulated(levels, 40, 7);
        ASSERT_EQ(records.size(), 40u);
        for (const MatchRecord& r : records) {
            const match::Verdict v = match::verify(r);
            EXPECT_TRUE(v.ok) << "match " << r.number << ": " << v.message;
            verified += v.ok;
            turns += v.turns;
            ASSERT_EQ(v.turns, int(r.turns.size()));
            ASSERT_EQ(r.order.size(), 1u) << "a simulated match stops at its first finisher";
        }
    }
    EXPECT_EQ(verified, 120);
    EXPECT_GT(turns, 120 * 50);
}

// One thing changed in a record: the verifier names the turn, or the commitment.
TEST(VerifyMatch, ARecordWithOneThingChangedFails) {
    const MatchRecord good = simulated({ludo::Level::Normal, ludo::Level::Normal, ludo::Level::Easy}, 1, 3).front();
    ASSERT_TRUE(match::verify(good).ok);
    const size_t k = good.turns.size() / 2;
    // Another token of the same colour, or a pass, for a turn that moved one.
    size_t moved = k;
    while (good.turns[moved].choice < 0) ++moved;
    // `from`: the first turn at which the replay may notice (a token moved in place of another
    // on the same square is only caught when a later turn moves it); -1 for the whole record.
    const struct {
        const char* what;
        std::function<void(MatchRecord&)> change;
        int from;
        std::string says;
    } cases[] = {
        {"one roll", [&](MatchRecord& r) { r.turns[k].roll = r.turns[k].roll % 6 + 1; }, int(k), "the seed gives"},
        {"one choice",
         [&](MatchRecord& r) {
             const int c = r.turns[moved].choice;
             r.turns[moved].choice = c / 4 * 4 + (c % 4 + 1) % 4;
         },
         int(moved), "turn "},
        {"a pass instead of a move", [&](MatchRecord& r) { r.turns[moved].choice = -1; }, int(moved), "passes"},
        {"the seed", [](MatchRecord& r) { r.seed ^= 1; }, -1, "commitment"},
        {"the match's number", [](MatchRecord& r) { r.number += 1; }, -1, "commitment"},
        {"the winner", [](MatchRecord& r) { r.order = {(r.order[0] + 1) % 4}; }, -1, "finishing order"},
        {"a turn left out", [](MatchRecord& r) { r.turns.pop_back(); }, -1, "ends before"},
    };
    for (const auto& c : cases) {
        MatchRecord r = good;
        c.change(r);
        const match::Verdict v = match::verify(r);
        EXPECT_FALSE(v.ok) << c.what;
        EXPECT_NE(v.message.find(c.says), std::string::npos) << c.what << ": " << v.message;
        if (c.from >= 0) {
            EXPECT_GE(v.turns, c.from) << c.what << ": " << v.message;
            EXPECT_EQ(v.message.rfind("turn " + std::to_string(v.turns + 1) + ":", 0), 0u) << v.message;
        }
    }
    EXPECT_EQ(match::verify(good).turns, int(good.turns.size()));
}

TEST(VerifyMatch, NotARecordIsRefused) {
    std::string error;
    EXPECT_FALSE(match::fromJson(nlohmann::json::parse(R"({"game":"chess"})"), error));
    EXPECT_FALSE(match::fromJson(nlohmann::json::parse(R"({"game":"ludo","number":1,"commitment":"x",
        "seed":"-1","seats":[],"order":[],"turns":[]})"),
                                 error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace match_test
