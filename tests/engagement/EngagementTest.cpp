// SPDX-License-Identifier: MIT
#include "EngagementTest.h"
#include "platform/input/Pointer.h"
#include "platform/render/Screen.h"
#include "platform/services/Outbox.h"
#include "platform/storage/Prefs.h"

namespace engagement_test {

// Helpers shared by the engagement tests: drawing offscreen, pressing objects, and reading back
// requests and saved values. The draw callback uses backend_, so the teardown clears the callback
// before it frees the backend. The screen size is static and is put back to 540 by 864 before the
// base class finishes.
void EngagementTest::TearDown() {
    engine().draw = nullptr;
    backend_.reset();
    eng::Screen::width = 540;
    eng::Screen::height = 864;
    GameTest::TearDown();
}

void EngagementTest::drawOffscreen(int w, int h) {
    backend_ = eng::Backend::offscreen(w, h);
    ASSERT_TRUE(backend_);
    engine().draw = [this] { backend_->drawFrame(); };
}

void EngagementTest::press(const std::string& nameOrPath) {
    eng::GameObject& o = obj(nameOrPath);
    ASSERT_TRUE(o.activeInHierarchy()) << nameOrPath << " is not on screen";
    const eng::Vec2 at = eng::Pointer::screenCentre(o);
    // Down and up are queued with a frame after each, so the press and the release are handled in
    // separate frames.
    engine().input.queuePointer(true, at);
    step();
    engine().input.queuePointer(false, at);
    step();
}

std::vector<nlohmann::json> EngagementTest::requests(const std::string& kind) {
    std::vector<nlohmann::json> out;
    for (const auto& r : eng::Outbox::all())
        if (r.value("kind", "") == kind) out.push_back(r);
    return out;
}

int EngagementTest::counter(const std::string& key) { return eng::Prefs::GetInt(key, 0); }

std::string EngagementTest::flag(const std::string& key) { return eng::Prefs::GetString(key, ""); }

}  // namespace engagement_test
