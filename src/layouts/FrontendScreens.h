// SPDX-License-Identifier: MIT
#pragma once
// Builders shared by the front end's scene layouts: the countdown loader screen (three scenes)
// and the home screen (two names).
#include <string>
#include "frontend/flow/CountdownLoader.h"
#include "platform/core/Engine.h"

namespace layouts {

// The loader's screen around `loader` (already on its root object): title, bar, timer, Continue.
void countdownLoaderScreen(frontend::CountdownLoaderBase& loader, const std::string& title, const std::string& tip);

// The root object is named after the loader's class.
template <class Loader>
void countdownLoader(const std::string& title, const std::string& tip) {
    auto& root = eng::engine().create(Loader::kClassName);
    countdownLoaderScreen(root.template add<Loader>(), title, tip);
}

// The global sound switch as a world sprite button at (x, y).
eng::GameObject& soundSwitch(float x, float y);

// "Continue match" at `pos` on `canvas`, when a match of `game` (empty: of either game) is kept
// to continue; false, with nothing built, when there is none.
bool keptMatchButton(eng::GameObject& canvas, const std::string& game, eng::Vec3 pos, eng::Vec2 size);

// The home screen: the two games, the switches, how-to-play and the exit dialog.
void homeScreen();

}  // namespace layouts

namespace layouts {
// The fill-bar loader's screen; it leads to "_HOME".
void FillBarLoader();
}  // namespace layouts
