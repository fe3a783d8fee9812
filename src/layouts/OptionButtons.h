// SPDX-License-Identifier: MIT
#pragma once
// The buttons that step a saved option and show its value: the Ludo menu's auto-move, and the
// speed of a match on both games' menus and pause panels.
#include <functional>
#include <string>
#include <vector>
#include "frontend/OptionButton.h"
#include "platform/core/Math.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace layouts {

struct OptionLook {
    std::string name, sprite;
    eng::Vec3 pos;
    eng::Vec2 size;
};

// A press plays the click, steps the option (saved at once), then runs `then`, if given.
OptionButton& optionButton(eng::GameObject& parent, const OptionLook& look, const eng::SavedInt& setting,
                           std::vector<int> values, std::vector<std::string> captions, std::function<void()> then = {});

// "NextGameSpeed": 1x, 2x, 4x. On a pause panel the match takes the new pace as it resumes;
// on a menu the next match does.
OptionButton& speedButton(eng::GameObject& parent, eng::Vec3 pos, eng::Vec2 size, bool inMatch);

}  // namespace layouts
