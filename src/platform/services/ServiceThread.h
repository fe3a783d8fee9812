// SPDX-License-Identifier: MIT
#pragma once
// Where the simulated SDKs answer: a job runs on a service thread once its delay of unscaled time
// has passed, and hands its result to the main thread with Engine::post, so game callbacks always
// run at the start of a later frame. Due jobs are checked at the start of every frame and their
// thread is joined before the frame goes on: a seeded run answers in the same frame every time.
#include <functional>

namespace eng {

class ServiceThread {
public:
    // `job` must only read what it captured and call Engine::post. Main thread only.
    static void after(double seconds, std::function<void()> job);
    // Drops every job not yet run.
    static void clear();
};

}  // namespace eng
