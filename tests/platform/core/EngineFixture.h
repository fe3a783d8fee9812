// SPDX-License-Identifier: MIT
#pragma once
// A bare world with test scenes of its own: engine semantics without any game screen.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine_test {

// Every lifecycle call and operation lands here, in order.
inline std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::toStderr = false;
        eng::Engine::reset();
        eng::Log::clear();
        trace().clear();
    }
    void TearDown() override { eng::Engine::reset(); }
    eng::Engine& engine() { return eng::Engine::get(); }
    void step(int frames = 1, float dt = 1.f / 30) {
        for (int i = 0; i < frames; ++i) engine().frame(dt);
    }
    // Registers and opens a scene built by `layout`.
    void openScene(const std::string& name, eng::Layout layout) {
        engine().registerScene(name, std::move(layout));
        engine().openSceneNow(name);
    }
};

}  // namespace engine_test
