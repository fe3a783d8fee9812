// SPDX-License-Identifier: MIT
#include "GameTest.h"
#include <algorithm>
#include "layouts/Scenes.h"
#include "platform/core/Log.h"
#include "platform/input/Focus.h"
#include "platform/input/Pointer.h"
#include "platform/services/Analytics.h"
#include "settings/GameSettings.h"
#include "settings/SavedSettings.h"
#include "settings/SceneNames.h"

namespace testing_support {

using eng::Engine;
using eng::GameObject;

// Plays the game frame by frame for a test. The input helpers queue a pointer, key or back event
// on the engine and then call step(), so each has already run its frames when it returns. The
// keyboard helpers build on one another: openMenuByKeys uses continueByKeys, which waits through
// runUntil, clears offers with closeOffers and presses with pressByKeys. Objects are looked up
// again by name or path as scenes change. The base SetUp must run first, because it resets the
// program and the engine that the game is then installed into.
void GameTest::SetUp() {
    WorldTest::SetUp();
    game::install();
    game::loadContent();
}

void GameTest::open(const std::string& s) { Engine::get().openSceneNow(s); }

void GameTest::advance(float seconds) {
    // The small margin absorbs rounding in the summed frame times. Asking for 0.1 s at 1/30 s a
    // frame takes three frames; if their sum fell a hair short of 0.1, a fourth would run without
    // it.
    double until = Engine::get().clock.unscaledTime + seconds - 1e-6;
    while (Engine::get().clock.unscaledTime < until) step();
}

bool GameTest::runUntil(const std::function<bool()>& cond, float seconds) {
    double until = Engine::get().clock.unscaledTime + seconds;
    // The condition is tested before the clock, so one that already holds runs no frame, and one
    // met by the very last frame still counts as success.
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
    // Position and id are taken before the first frame, since the press may move or destroy the
    // object; the release then needs neither the pointer nor a new lookup.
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

void GameTest::key(eng::Key k, bool shift) {
    Engine::get().input.queueKey({k, true, shift});
    step();
    Engine::get().input.queueKey({k, false, shift});
    step();
}

bool GameTest::pressByKeys(const std::string& nameOrPath) { return pressByKeys(find(nameOrPath)); }

bool GameTest::pressByKeys(GameObject* target) {
    if (!target) return false;
    std::string round;  // where the ring went, for the failure's message
    // No Tab is sent when the target already has the focus. Otherwise the target is checked again
    // before each Tab, because key() runs two frames in which the screen can change.
    for (int tabs = 0; eng::Focus::focused() != target; ++tabs) {
        // Something came over it meanwhile (a full-screen ad): the caller looks again.
        if (!eng::Focus::candidate(*target)) return false;
        // Tabs 0 to 40 are sent, so the failure comes after 41 presses; the limit ends the loop
        // when the ring goes round without meeting the target.
        if (tabs > 40) {
            ADD_FAILURE() << "Tab never reached " << eng::pathOf(target) << "; the ring went through" << round;
            return false;
        }
        key(eng::Key::Tab);
        round += " " + (eng::Focus::focused() ? eng::pathOf(eng::Focus::focused()) : std::string("nothing"));
    }
    key(eng::Key::Return);
    return true;
}

bool GameTest::continueByKeys() {
    // The condition acts as well as looks: when closeOffers closes something, it yields false, so
    // another frame runs before the button is looked for again. The button counts only once it is
    // active in the hierarchy.
    const bool up = runUntil(
        [&] {
            GameObject* c = find("continueButton");
            return !closeOffers(true) && c && c->activeInHierarchy();
        },
        10);
    return up && pressByKeys("continueButton");
}

bool GameTest::openMenuByKeys(const std::string& menu) {
    saved::npa.set(0);  // a player who has answered the consent prompt
    settings::Game& g = settings::game();
    for (float* delay : {&g.delayShowRateUs, &g.delayShowRateUs2, &g.delayShowSharePromo, &g.delayShowSharePromo2})
        *delay = 1e6f;
    open(scene::Splash_HOME);
    if (!continueByKeys() || scene() != scene::HOME) return false;
    step();
    if (!pressByKeys(menu) || !continueByKeys()) return false;
    // The same name that found the card is now compared with the active scene. An offer closed in
    // this pass delays the answer by at least a frame.
    const bool there = runUntil([&] { return !closeOffers(true) && scene() == menu; }, 30);
    step();
    return there;
}

bool GameTest::closeOffers(bool byKeys) {
    // One call deals with at most one panel, trying the names in this order; callers repeat it
    // until it returns false. The entry with a slash is compared with the whole path, so other
    // objects called Close do not match.
    for (const char* close : {"__ad__/Close", "OnClose", "CloseShare"}) {
        GameObject* shown = nullptr;  // the one on the screen, when several panels have one
        const bool isPath = std::string(close).find('/') != std::string::npos;
        Engine::get().forEachObject([&](GameObject& o) {
            if (!shown && !o.destroyed() && o.activeInHierarchy() && (isPath ? eng::pathOf(&o) : o.name) == close)
                shown = &o;
        });
        // By the keyboard, only what a person sees can be closed (a panel drawn under another is not).
        if (!shown || (byKeys && !eng::Focus::candidate(*shown))) continue;
        if (byKeys)
            pressByKeys(shown);
        else
            click(shown);
        return true;
    }
    return false;
}

GameObject* GameTest::find(const std::string& nameOrPath) {
    GameObject* found = nullptr;
    bool isPath = nameOrPath.find('/') != std::string::npos;
    Engine::get().forEachObject([&](GameObject& o) {
        // The walk has no early exit, so later objects are skipped once one is found; that keeps
        // the first match when names repeat.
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
    // rfind with position 0 matches only at the start of the name: for scene "Home", "HomeOpen"
    // gives "Open", while "AtHomeOpen" is left out.
    for (const auto& e : events())
        if (e.rfind(scene, 0) == 0) out.push_back(e.substr(scene.size()));
    return out;
}

std::vector<std::string> GameTest::newEventsIn(const std::string& scene) {
    std::vector<std::string> all = eventsIn(scene);
    // With 3 names seen and 5 now, the last 2 are returned. The min keeps the start inside the
    // list when it is shorter than the count: 5 seen and 3 now gives an empty result.
    std::vector<std::string> fresh(all.begin() + long(std::min(eventsSeen_, all.size())), all.end());
    eventsSeen_ = all.size();
    return fresh;
}

bool GameTest::logged(const std::string& line) { return eng::Log::contains(line); }

}  // namespace testing_support
