// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>
#include <thread>
#include "../storage/StorageTestSupport.h"
#include "platform/services/ServiceThread.h"

namespace {

// The worker thread is started once and kept; a forked child (the storage and art tests fork)
// inherits it without its thread, and must still have its jobs answered.
TEST(ServiceThreadTest, AForkedChildAnswersOnAThreadOfItsOwn) {
    std::thread::id parentWorker;
    eng::ServiceThread::after(0, [&] { parentWorker = std::this_thread::get_id(); });
    ASSERT_NE(parentWorker, std::thread::id());
    ASSERT_NE(parentWorker, std::this_thread::get_id());
    storage_test::runInChild([](storage_test::ChildChecks& c) {
        alarm(20);  // a job nobody serves would wait for ever
        bool ran = false;
        eng::ServiceThread::after(0, [&] { ran = true; });
        c.check(ran, "the child's job ran");
    });
}

}  // namespace
