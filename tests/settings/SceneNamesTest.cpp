// SPDX-License-Identifier: MIT
// The scene list is the game's map: every name in it is registered with its own screen, and
// nothing is registered that the list does not name.
#include <algorithm>
#include <set>
#include <string>
#include "settings/SceneNames.h"
#include "support/GameTest.h"

namespace {

class SceneNames : public testing_support::GameTest {};

TEST_F(SceneNames, EveryListedSceneIsRegisteredAndOpensItsOwnScreen) {
    const std::vector<std::string> registered = engine().sceneNames();
    EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()),
              std::set<std::string>(std::begin(scene::all), std::end(scene::all)));
    for (const char* name : scene::all) {
        SCOPED_TRACE(name);
        open(name);
        step();
        EXPECT_EQ(scene(), name);
        int own = 0;  // the screen's own objects, not those kept from an earlier scene
        engine().forEachObject([&](eng::GameObject& o) { own += o.persistent() || o.destroyed() ? 0 : 1; });
        EXPECT_GT(own, 0);
    }
}

}  // namespace
