#include <csignal>
#include <random>
#include <thread>
#include "frontend/Stars.h"
#include "platform/services/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"

using eng::Prefs;

namespace {

constexpr int kStartBalance = 1000000;

std::string flagKey(int item) { return "isPlayerUnlock" + std::to_string(item); }

// A child buys item after item for one star each, acknowledging each purchase once it has
// returned, and is killed at a random moment. Whatever the moment, the store must hold the
// balance lowered exactly once for every bought flag it holds: both parts of a purchase or none.
TEST(PurchaseKill, BalanceAndBoughtFlagLandTogether) {
    Prefs::resetForTests();
    eng::Log::clear();
    storage_test::TempDir dir;
    Prefs::open(dir.str());
    Prefs::SetInt("star", kStartBalance);
    Prefs::Save();
    Prefs::resetForTests();

    std::mt19937 rng(20240612);
    std::uniform_int_distribution<int> killAfterUs(0, 15000);
    constexpr int kRuns = 40;
    int bought = 0;
    for (int run = 0; run < kRuns; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            eng::Log::toStderr = false;
            Prefs::resetForTests();
            Prefs::open(dir.str());
            for (int item = kStartBalance - frontend::stars();; ++item) {
                frontend::addStars(-1, flagKey(item));
                if (write(fds[1], &item, sizeof item) != sizeof item) _exit(1);
            }
        }
        close(fds[1]);
        int acked = -1;
        ASSERT_EQ(read(fds[0], &acked, sizeof acked), ssize_t(sizeof acked));
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        for (int v; read(fds[0], &v, sizeof v) == sizeof v;) acked = v;
        close(fds[0]);

        Prefs::open(dir.str());
        const int spent = kStartBalance - Prefs::GetInt("star");
        // Items 0 .. spent-1 are bought, and not one more.
        EXPECT_GE(spent, acked + 1) << "run " << run << ": an acknowledged purchase was lost";
        EXPECT_LE(spent, acked + 2) << "run " << run;
        EXPECT_EQ(Prefs::GetInt(flagKey(spent - 1)), 1) << "run " << run << ": stars spent, item not bought";
        EXPECT_EQ(Prefs::GetInt(flagKey(spent)), 0) << "run " << run << ": item bought, stars not spent";
        Prefs::resetForTests();
        bought = spent;
    }
    EXPECT_GE(bought, kRuns);
}

}  // namespace
