// SPDX-License-Identifier: MIT
#pragma once
// A fresh world for the service tests: engine, services, saved settings and log back to a new
// install, one empty scene open, frames of a fixed length.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Outbox.h"
#include "support/WorldTest.h"

namespace services_test {

inline constexpr const char* kScene = "ServicesTestScene";

class ServicesTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        eng::Engine::get().registerScene(kScene, [] {});
        eng::Engine::get().openSceneNow(kScene);
    }
    // The outbox requests of one kind, in order.
    static std::vector<nlohmann::json> requests(const std::string& kind) {
        std::vector<nlohmann::json> out;
        for (const auto& r : eng::Outbox::all())
            if (r.value("kind", "") == kind) out.push_back(r);
        return out;
    }
    // Some log line starts with `prefix`.
    static bool logged(const std::string& prefix) {
        for (const auto& l : eng::Log::all())
            if (l.text.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

}  // namespace services_test
