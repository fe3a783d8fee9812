// SPDX-License-Identifier: MIT
#pragma once
// A seat's name that a press opens for typing: typed text goes in, Backspace erases, Enter,
// Escape or a press anywhere else closes it. Saved as it is typed; an empty name shows the seat's default.
// Only a person's seat takes a name: a computer's seat shows its default and takes no press.
#include <functional>
#include <string>
#include "platform/core/Component.h"
#include "platform/storage/SavedKey.h"

namespace eng {
class UIText;
}

class NameField : public eng::Behaviour<NameField> {
    COMPONENT(NameField)
public:
    const eng::SavedTextFamily* setting = nullptr;
    int seat = 0;
    std::string fallback;  // "RED", "P1": shown while no name is typed
    eng::UIText* label = nullptr;
    std::function<bool()> person;  // the seat is a person's now; none: always
    float maxWidth = 0;            // reference pixels the field may widen to for a long name; 0: it keeps its width
    FIELDS(seat, fallback, label, maxWidth, editing_)
    OPS(Edit)

    void start() override;
    void update() override;
    void onDisable() override { close(); }
    // Opens the name for typing, or closes it when open.
    void Edit();
    bool editing() const { return editing_; }

private:
    void close();
    void show();
    void follow();  // the seat's person or computer

    void fit();

    bool editing_ = false, person_ = true;
    float width_ = 0;
    int fontSize_ = 0;
    std::string text_;
};
