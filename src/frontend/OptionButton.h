// SPDX-License-Identifier: MIT
#pragma once
// A button that steps a saved option through its values, saved at once, and shows the value it
// holds in its caption ("AUTO-MOVE: OFF", "SPEED: 2x"). A stored value that is none of them
// reads as the first.
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/storage/SavedKey.h"

namespace eng {
class UIText;
}

class OptionButton : public eng::Behaviour<OptionButton> {
    COMPONENT(OptionButton)
public:
    const eng::SavedInt* setting = nullptr;
    std::vector<int> values;            // in the order presses step through them
    std::vector<std::string> captions;  // one per value
    eng::UIText* label = nullptr;
    FIELDS(label, values, captions)
    OPS(Next)

    void start() override { show(); }
    void Next();
    int value() const;  // the option as the game reads it
    // Whoever else changed the option asks the captions to follow.
    void show();
};
