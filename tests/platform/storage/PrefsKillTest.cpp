// SPDX-License-Identifier: MIT
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"
#include "support/WorldTest.h"

#include <csignal>
#include <random>
#include <thread>

using eng::Log;
using eng::Prefs;
using namespace storage_test;

namespace {

using PrefsKill = testing_support::WorldTest;

// A child counts up, saving after each step and acknowledging the value through a pipe once Save()
// has returned; it is killed at a random moment. Every acknowledged value must be in the file, and
// the file must always open.
TEST_F(PrefsKill, AcknowledgedWritesSurviveKillAtAnyMoment) {
    Log::clear();
    TempDir dir;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> killAfterUs(0, 12000);
    constexpr int kRuns = 60;
    int lastAcked = 0;
    int killedMidRun = 0;

    for (int run = 0; run < kRuns; ++run) {
        const auto [acked, bySignal] =
            storage_test::killWhileWriting(dir.str(), lastAcked + 1, killAfterUs(rng), [](int v) {
                Prefs::SetInt("counter", v);
                Prefs::SetString("counterText", std::to_string(v));
                Prefs::Save();
            });
        ASSERT_GT(acked, lastAcked) << "run " << run << ": the child wrote nothing";
        lastAcked = acked;
        if (bySignal) ++killedMidRun;

        Log::clear();
        Prefs::open(dir.str());
        const int counter = Prefs::GetInt("counter");
        // One write past the last acknowledgement may have committed before the kill.
        EXPECT_GE(counter, lastAcked) << "run " << run;
        EXPECT_LE(counter, lastAcked + 1) << "run " << run;
        EXPECT_EQ(Prefs::GetString("counterText"), counter ? std::to_string(counter) : "") << "run " << run;
        EXPECT_TRUE(Log::all().empty()) << "run " << run << ": " << Log::all().front().text;
        eng::Engine::reset();
        lastAcked = counter;
    }
    EXPECT_TRUE(filesStartingWith(dir.path, "prefs.sqlite.").empty());
    EXPECT_EQ(killedMidRun, kRuns);
    EXPECT_GE(lastAcked, kRuns) << "every child should have written at least once";
}

}  // namespace
