// SPDX-License-Identifier: MIT
#include "ServiceThread.h"
#include <unistd.h>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include "../core/Engine.h"

namespace eng {

namespace {

struct Job {
    double due;
    uint64_t seq;
    std::function<void()> fn;
};

std::vector<Job> g_jobs;
uint64_t g_seq = 0;
// The check rides on posted work, re-posting itself while jobs wait. The token dies with the
// engine that holds the posted check (Engine::reset), which tells us to post a new one.
std::weak_ptr<int> g_token;
bool g_armed = false;

// One thread runs every job, started with the first and kept for the rest of the run: a start
// answers several SDKs, and a thread started for each cost more than the answers. Never
// destroyed, so a job posted while the program ends still finds it; it waits, idle, for the end.
class Worker {
public:
    // Runs `fns` on the worker and returns once they are done.
    void run(std::vector<std::function<void()>>& fns) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { serve(); });
        work_ = &fns;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !work_; });
    }

private:
    void serve() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return work_ != nullptr; });
            for (auto& f : *work_) f();
            work_ = nullptr;
            changed_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::function<void()>>* work_ = nullptr;
    std::thread thread_;
};

void runOnServiceThread(std::vector<std::function<void()>> fns) {
    // A forked child inherits the worker but not its thread: it starts one of its own, and the
    // parent's (a copy nobody serves) is left alone.
    static Worker* worker = nullptr;
    static pid_t owner = 0;
    if (!worker || owner != getpid()) {
        worker = new Worker;
        owner = getpid();
    }
    worker->run(fns);
}

void check(const std::shared_ptr<int>& token) {
    if (g_token.lock() != token) return;  // a newer check took over
    const double now = Engine::get().clock.unscaledTime + 1e-9;
    std::stable_sort(g_jobs.begin(), g_jobs.end(),
                     [](const Job& a, const Job& b) { return a.due < b.due || (a.due == b.due && a.seq < b.seq); });
    auto firstLater = std::find_if(g_jobs.begin(), g_jobs.end(), [&](const Job& j) { return j.due > now; });
    std::vector<std::function<void()>> due;
    for (auto it = g_jobs.begin(); it != firstLater; ++it) due.push_back(std::move(it->fn));
    g_jobs.erase(g_jobs.begin(), firstLater);
    if (!due.empty()) runOnServiceThread(std::move(due));
    if (g_jobs.empty()) {
        g_armed = false;
        return;
    }
    Engine::get().post([token] { check(token); });
}

void arm() {
    if (g_armed && !g_token.expired()) return;
    auto token = std::make_shared<int>(0);
    g_token = token;
    g_armed = true;
    Engine::get().post([token] { check(token); });
}

}  // namespace

void ServiceThread::after(double seconds, std::function<void()> job) {
    if (seconds <= 0) {
        runOnServiceThread({std::move(job)});
        return;
    }
    g_jobs.push_back({Engine::get().clock.unscaledTime + seconds, g_seq++, std::move(job)});
    arm();
}

void ServiceThread::clear() {
    g_jobs.clear();
    g_token.reset();
    g_armed = false;
}

}  // namespace eng
