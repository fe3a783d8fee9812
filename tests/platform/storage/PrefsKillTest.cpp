#include "platform/services/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/StorageTestSupport.h"

#include <csignal>
#include <random>
#include <thread>

using eng::Log;
using eng::Prefs;
using namespace storage_test;

namespace {

// A child counts up, saving after each step and acknowledging the value through a pipe once Save()
// has returned; it is killed at a random moment. Every acknowledged value must be in the file, and
// the file must always open.
TEST(PrefsKill, AcknowledgedWritesSurviveKillAtAnyMoment) {
    Prefs::resetForTests();
    Log::clear();
    TempDir dir;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> killAfterUs(0, 12000);
    constexpr int kRuns = 60;
    int lastAcked = 0;
    int killedMidRun = 0;

    for (int run = 0; run < kRuns; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            Log::toStderr = false;
            Prefs::resetForTests();
            Prefs::open(dir.str());
            for (int v = Prefs::GetInt("counter") + 1;; ++v) {
                Prefs::SetInt("counter", v);
                Prefs::SetString("counterText", std::to_string(v));
                Prefs::Save();
                if (write(fds[1], &v, sizeof v) != sizeof v) _exit(1);
            }
        }
        close(fds[1]);
        // Kill only once the child is writing: a fork of a large test process can take longer
        // to start than the random delay.
        int first = 0;
        ASSERT_EQ(read(fds[0], &first, sizeof first), ssize_t(sizeof first));
        lastAcked = first;
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++killedMidRun;
        for (int v; read(fds[0], &v, sizeof v) == sizeof v;) lastAcked = v;
        close(fds[0]);

        Log::clear();
        Prefs::open(dir.str());
        const int counter = Prefs::GetInt("counter");
        // One write past the last acknowledgement may have committed before the kill.
        EXPECT_GE(counter, lastAcked) << "run " << run;
        EXPECT_LE(counter, lastAcked + 1) << "run " << run;
        EXPECT_EQ(Prefs::GetString("counterText"), counter ? std::to_string(counter) : "") << "run " << run;
        EXPECT_TRUE(Log::all().empty()) << "run " << run << ": " << Log::all().front().text;
        Prefs::resetForTests();
        lastAcked = counter;
    }
    EXPECT_TRUE(filesStartingWith(dir.path, "prefs.sqlite.").empty());
    EXPECT_EQ(killedMidRun, kRuns);
    EXPECT_GE(lastAcked, kRuns) << "every child should have written at least once";
}

}  // namespace
