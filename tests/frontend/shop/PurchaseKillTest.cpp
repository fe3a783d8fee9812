// SPDX-License-Identifier: MIT
#include <csignal>
#include <random>
#include <thread>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "settings/SavedSettings.h"
#include "settings/Stars.h"
#include "support/WorldTest.h"

using eng::Prefs;

namespace {

constexpr int kStartBalance = 1000000;

std::string flagKey(int item) { return saved::isPlayerUnlock.key(item); }

using PurchaseKill = testing_support::WorldTest;

// A child buys item after item for one star each, acknowledging each purchase once it has
// returned, and is killed at a random moment. Whatever the moment, the store must hold the
// balance lowered exactly once for every bought flag it holds: both parts of a purchase or none.
TEST_F(PurchaseKill, BalanceAndBoughtFlagLandTogether) {
    eng::Log::clear();
    storage_test::TempDir dir;
    Prefs::open(dir.str());
    Prefs::SetInt(saved::star.name, kStartBalance);
    Prefs::Save();
    eng::Engine::reset();

    std::mt19937 rng(20240612);
    std::uniform_int_distribution<int> killAfterUs(0, 15000);
    constexpr int kRuns = 40;
    int bought = 0;
    for (int run = 0; run < kRuns; ++run) {
        const int acked = storage_test::killWhileWriting(dir.str(), bought, killAfterUs(rng), [](int item) {
                              saved::addStars(-1, flagKey(item));
                          }).acked;
        ASSERT_GE(acked, bought) << "run " << run << ": the child bought nothing";

        Prefs::open(dir.str());
        const int spent = kStartBalance - Prefs::GetInt(saved::star.name);
        // Items 0 .. spent-1 are bought, and not one more.
        EXPECT_GE(spent, acked + 1) << "run " << run << ": an acknowledged purchase was lost";
        EXPECT_LE(spent, acked + 2) << "run " << run;
        EXPECT_EQ(Prefs::GetInt(flagKey(spent - 1)), 1) << "run " << run << ": stars spent, item not bought";
        EXPECT_EQ(Prefs::GetInt(flagKey(spent)), 0) << "run " << run << ": item bought, stars not spent";
        eng::Engine::reset();
        bought = spent;
    }
    EXPECT_GE(bought, kRuns);
}

}  // namespace
