// SPDX-License-Identifier: MIT
// The kept matches in the saved-settings file: the newest 1,000 stay, a record reads back as it
// was written across a restart, and a file holding only kept matches is no damaged store.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "match/MatchDice.h"
#include "match/MatchStore.h"
#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"

namespace match_test {
namespace {

using match::MatchRecord;
using match::MatchStore;

MatchRecord small(int64_t number) {
    MatchRecord r;
    r.game = number % 2 ? "ludo" : "snakes";
    r.number = number;
    r.seed = uint64_t(number) * 7919;
    r.commitment = match::commitment(r.seed, number);
    r.seats = {{0, "P1", "person", {}}, {1, "P2", "computer", {}}};
    r.turns = {{0, 6, 0, 6, 0, 0}, {0, 3, 0, 14, 0, 1}, {1, 2, 1, 2, 0, 0}};
    r.order = {0, 1};
    return r;
}

class MatchStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Engine::reset();
        eng::Prefs::open(dir.str());
    }
    void TearDown() override { eng::Engine::reset(); }
    storage_test::TempDir dir;
};

TEST_F(MatchStoreTest, TheNewestThousandStay) {
    for (int64_t n = 1; n <= MatchStore::kKept + 3; ++n) {
        ASSERT_EQ(MatchStore::nextNumber(), n);
        MatchStore::add(small(n));
    }
    const auto kept = MatchStore::summaries();
    ASSERT_EQ(int(kept.size()), MatchStore::kKept);
    EXPECT_EQ(kept.front().number, MatchStore::kKept + 3) << "newest first";
    EXPECT_EQ(kept.back().number, 4);
    EXPECT_TRUE(kept.front().turns.empty()) << "a summary has no turns";
    EXPECT_EQ(kept.front().tally(0).sixes, 1) << "but its seats' counts";
    EXPECT_EQ(kept[1].tally(0).ladders, 1) << "a Snakes & Ladders summary counts ladders";
    EXPECT_FALSE(MatchStore::record(3));
    ASSERT_TRUE(MatchStore::record(4));
}

TEST_F(MatchStoreTest, ARecordReadsBackAfterARestart) {
    MatchStore::add(small(1));
    MatchRecord abandoned = small(2);
    abandoned.end = match::End::Abandoned;
    abandoned.order.clear();
    MatchStore::add(abandoned);
    // Nothing of the settings was written: the file holds only the kept matches.
    eng::Prefs::close();
    eng::Engine::reset();
    eng::Prefs::open(dir.str());
    // Had the settings store taken the file for damaged, it would have moved it aside.
    const auto back = MatchStore::all();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(match::toJson(back[0]), match::toJson(small(1)));
    EXPECT_EQ(back[1].end, match::End::Abandoned);
    EXPECT_EQ(MatchStore::nextNumber(), 3);
    eng::Prefs::SetInt("a", 1);
    eng::Prefs::Save();
    EXPECT_EQ(MatchStore::all().size(), 2u) << "the settings' first write leaves the matches be";
    eng::Prefs::close();
    eng::Prefs::open(dir.str());
    EXPECT_EQ(eng::Prefs::GetInt("a"), 1);
    EXPECT_EQ(MatchStore::all().size(), 2u);
}

}  // namespace
}  // namespace match_test
