// SPDX-License-Identifier: MIT
#include "Analytics.h"
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include "../core/Engine.h"
#include "../core/Log.h"
#include "../storage/DataFolder.h"
#include "../storage/SafeFile.h"
#include "Outbox.h"
#include "ServiceThread.h"

namespace eng {

namespace {

struct AnalyticsState {
    Recorder<AnalyticsEvent> events;
    bool collecting = true;
};
AnalyticsState& state() { return Engine::get().own<AnalyticsState>(); }

std::string isoNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    // Milliseconds within the current second: 12345 ms since the epoch leaves 345. Both parts come
    // from one clock reading, so they belong together.
    const long ms = long(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &utc);
    char out[48];
    std::snprintf(out, sizeof out, "%s.%03ldZ", buf, ms);
    return out;
}

// One id per run of the process, so the lines of one session can be told apart.
const std::string& session() {
    static const std::string id = [] {
        const auto t = std::chrono::system_clock::now().time_since_epoch().count();
        char buf[40];
        std::snprintf(buf, sizeof buf, "%llx-%x", static_cast<unsigned long long>(t), unsigned(getpid()));
        return std::string(buf);
    }();
    return id;
}

// A full file becomes the one older file (replacing the one before), so the two hold the
// newest events and never more than twice the limit.
void rotateIfFull(const std::string& path, size_t adding) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    if (size_t(st.st_size) + adding <= Analytics::fileLimit) return;
    if (std::rename(path.c_str(), (path + ".1").c_str()) != 0)
        Log::warningOnce("Analytics: cannot rotate " + path + ": " + std::strerror(errno));
}

void append(const std::string& name) {
    const std::string path = DataFolder::path() + "analytics.jsonl";
    const std::string line = nlohmann::json{{"name", name}, {"time", isoNow()}, {"session", session()}}.dump() + "\n";
    rotateIfFull(path, line.size());
    // Never through a link, nor into a FIFO or a device standing at the name.
    const int fd = openForAppend(path);
    std::FILE* f = fd >= 0 ? fdopen(fd, "a") : nullptr;
    if (!f && fd >= 0) ::close(fd);
    if (f) {
        const bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
        if (std::fclose(f) == 0 && ok) return;
    }
    // Once: the game goes on without the file.
    static bool said = false;
    if (!std::exchange(said, true))
        Log::warning("Analytics: cannot write " + path + "; events are kept in memory only");
}

}  // namespace

void Analytics::init() { Outbox::record({{"kind", "analyticsInit"}}); }

void Analytics::checkDependencies(std::function<void(bool, const std::string&)> done) {
    // Copied now, so a status changed before the answer arrives does not alter it.
    const std::string status = dependencyStatus;
    ServiceThread::after(0, [done = std::move(done), status] {
        Engine::get().post([done, status] {
            if (done) done(status == "Available", status);
        });
    });
}

void Analytics::setCollectionEnabled(bool on) { state().collecting = on; }

void Analytics::logEvent(const std::string& name) {
    if (!state().collecting) return;
    const Clock& c = Engine::get().clock;
    state().events.add({name, c.frameCount, c.time}, Engine::get().recordLimit);
    if (fileOutput) append(name);
}

std::vector<AnalyticsEvent> Analytics::take() { return state().events.take(); }

const std::deque<AnalyticsEvent>& Analytics::all() { return state().events.entries(); }

const Recorder<AnalyticsEvent>& Analytics::record() { return state().events; }

void Analytics::clear() {
    // A fresh state drops the events and switches collection back on.
    state() = {};
    dependencyStatus = "Available";
}

}  // namespace eng
