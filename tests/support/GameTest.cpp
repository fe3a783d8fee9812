// SPDX-License-Identifier: MIT
#include "GameTest.h"
#include <algorithm>
#include "layouts/Scenes.h"
#include "platform/core/Log.h"
#include "platform/input/Pointer.h"
#include "platform/services/Analytics.h"

namespace testing_support {

using eng::Engine;
using eng::GameObject;

void GameTest::SetUp() {
    WorldTest::SetUp();
    game::install();
    game::loadContent();
}

void GameTest::open(const std::string& s) { Engine::get().openSceneNow(s); }

void GameTest::advance(float seconds) {
    double until = Engine::get().clock.unscaledTime + seconds - 1e-6;
    while (Engine::get().clock.unscaledTime < until) step();
}

bool GameTest::runUntil(const std::function<bool()>& cond, float seconds) {
    double until = Engine::get().clock.unscaledTime + seconds;
    while (!cond()) {
        if (Engine::get().clock.unscaledTime >= until) return false;
        step();
    }
    return true;
}

void GameTest::tap(GameObject* o) {
    if (!o) {
        ADD_FAILURE() << "tap on a missing object";
        return;
    }
    auto at = eng::Pointer::screenCentre(*o);
    uint64_t id = o->id;
    Engine::get().input.queuePointer(true, at, id);
    step();
    Engine::get().input.queuePointer(false, at, id);
    step();
}

void GameTest::tap(const std::string& nameOrPath) { tap(&obj(nameOrPath)); }

void GameTest::click(GameObject* o) {
    if (!o) {
        ADD_FAILURE() << "click on a missing object";
        return;
    }
    clickAt(eng::Pointer::screenCentre(*o));
}

void GameTest::click(const std::string& nameOrPath) { click(&obj(nameOrPath)); }

void GameTest::clickAt(eng::Vec2 screen) {
    Engine::get().input.queuePointer(true, screen);
    step();
    Engine::get().input.queuePointer(false, screen);
    step();
}

void GameTest::pressBack() {
    Engine::get().input.queueBack();
    step();
}

bool GameTest::closeOffers() {
    for (const char* close : {"__ad__/Close", "OnClose", "CloseShare"})
        if (GameObject* o = find(close); o && o->activeInHierarchy()) {
            click(o);
            return true;
        }
    return false;
}

GameObject* GameTest::find(const std::string& nameOrPath) {
    GameObject* found = nullptr;
    bool isPath = nameOrPath.find('/') != std::string::npos;
    Engine::get().forEachObject([&](GameObject& o) {
        if (found || o.destroyed()) return;
        if (isPath ? eng::pathOf(&o) == nameOrPath : o.name == nameOrPath) found = &o;
    });
    return found;
}

GameObject& GameTest::obj(const std::string& nameOrPath) {
    GameObject* o = find(nameOrPath);
    if (!o) {
        ADD_FAILURE() << "no object " << nameOrPath;
        static GameObject dummy("missing");
        return dummy;
    }
    return *o;
}

std::vector<std::string> GameTest::events() {
    std::vector<std::string> names;
    for (const auto& e : eng::Analytics::all()) names.push_back(e.name);
    return names;
}

std::vector<std::string> GameTest::eventsIn(const std::string& scene) {
    std::vector<std::string> out;
    for (const auto& e : events())
        if (e.rfind(scene, 0) == 0) out.push_back(e.substr(scene.size()));
    return out;
}

std::vector<std::string> GameTest::newEventsIn(const std::string& scene) {
    std::vector<std::string> all = eventsIn(scene);
    std::vector<std::string> fresh(all.begin() + long(std::min(eventsSeen_, all.size())), all.end());
    eventsSeen_ = all.size();
    return fresh;
}

bool GameTest::logged(const std::string& line) { return eng::Log::contains(line); }

}  // namespace testing_support
