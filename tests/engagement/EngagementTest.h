// SPDX-License-Identifier: MIT
#pragma once
// A fixture for the engagement screens: the real scenes, drawn offscreen when a test needs the
// pixels (the photo share), pressed through the pointer at the objects' drawn places.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>
#include "platform/backend/Backend.h"
#include "support/GameTest.h"

namespace engagement_test {

class EngagementTest : public testing_support::GameTest {
protected:
    void TearDown() override;

    // Draws every frame from now on, onto an offscreen surface of w × h pixels.
    void drawOffscreen(int w = 540, int h = 864);
    // A finger down on the object's drawn centre in one frame and up in the next, hit-tested as
    // a player's finger is: whatever is drawn on top there takes it.
    void press(const std::string& nameOrPath);
    // Requests of that kind made to the platform since the test began.
    std::vector<nlohmann::json> requests(const std::string& kind);
    static int counter(const std::string& key);
    static std::string flag(const std::string& key);

private:
    std::unique_ptr<eng::Backend> backend_;
};

}  // namespace engagement_test
