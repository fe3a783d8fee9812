// SPDX-License-Identifier: MIT
#pragma once
// A bare world with test scenes of its own: engine semantics without any game screen.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/WorldTest.h"

namespace engine_test {

// Every lifecycle call and operation lands here, in order.
inline std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

class EngineFixture : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        trace().clear();
    }
    // Registers and opens a scene built by `layout`.
    void openScene(const std::string& name, eng::Layout layout) {
        engine().registerScene(name, std::move(layout));
        engine().openSceneNow(name);
    }
};

}  // namespace engine_test
