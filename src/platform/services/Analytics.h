// SPDX-License-Identifier: MIT
#pragma once
// The analytics service: events by name, a collection switch and a readiness check. Each event
// is appended as one JSON line to analytics.jsonl in the data folder and kept for automation;
// a full file becomes analytics.jsonl.1.
#include <deque>
#include <functional>
#include <string>
#include <vector>
#include "../core/Recorder.h"

namespace eng {

struct AnalyticsEvent {
    std::string name;
    long long frame;  // the frame it was logged in
    double time;      // game clock
};

class Analytics {
public:
    static void init();
    // Answers on a service thread, handed to the main thread: `ok` when every dependency is
    // available, else false with the status text.
    static void checkDependencies(std::function<void(bool ok, const std::string& status)> done);
    static void setCollectionEnabled(bool on);

    static void logEvent(const std::string& name);

    // Events since the last take (they are dropped) / kept since the last take.
    static std::vector<AnalyticsEvent> take();
    static const std::deque<AnalyticsEvent>& all();
    // The record itself, for a reader that watches for new events by position.
    static const Recorder<AnalyticsEvent>& record();

    // What the readiness check reports ("Available" = ready); tests set others.
    static inline std::string dependencyStatus = "Available";
    // Off, nothing is written to disk (tests that do not look at the file).
    static inline bool fileOutput = true;
    // Bytes analytics.jsonl may hold before it becomes analytics.jsonl.1.
    static inline size_t fileLimit = size_t(2) << 20;
    static void clear();
};

}  // namespace eng
