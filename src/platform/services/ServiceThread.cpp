// SPDX-License-Identifier: MIT
#include "ServiceThread.h"
#include <algorithm>
#include <memory>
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

void runOnServiceThread(std::vector<std::function<void()>> fns) {
    std::thread t([&fns] {
        for (auto& f : fns) f();
    });
    t.join();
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
