// SPDX-License-Identifier: MIT
#pragma once
// The one fixture base: every test starts in a program that has just started (no scenes, nothing
// painted, the platform installed) and a fresh world (new-install services and saved settings, an
// empty log, seed 1, a scratch data folder), and ends with the world torn down.
#include <gtest/gtest.h>
#include "platform/core/Engine.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 30;

    void SetUp() override;
    void TearDown() override;

    eng::Engine& engine() { return eng::Engine::get(); }
    // Runs frames of `dt` seconds.
    static void step(int frames = 1, float dt = kFrame);
};

// What WorldTest's SetUp does, for a test that starts over in its middle or in a child process.
void freshProgram();

}  // namespace testing_support
