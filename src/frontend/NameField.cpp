// SPDX-License-Identifier: MIT
#include "NameField.h"
#include <algorithm>
#include <cstdint>
#include "platform/core/Engine.h"
#include "platform/input/Button.h"
#include "platform/input/Focus.h"
#include "platform/render/UI.h"
#include "settings/SeatNames.h"

namespace {
// The text without its last character (a whole UTF-8 sequence).
void eraseLast(std::string& s) {
    while (!s.empty() && (uint8_t(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}
}  // namespace

void NameField::start() {
    if (auto* b = gameObject().get<eng::Button>()) b->addListener([this] { Edit(); });
    width_ = gameObject().size.x;
    if (label) fontSize_ = label->fontSize;
    follow();
    show();
}

void NameField::Edit() {
    if (editing_) return close();
    if (!setting || !person_) return;
    text_ = saved::cleanName(setting->get(seat));
    editing_ = true;
    eng::Engine::get().input.textWanted = true;
    show();
}

void NameField::follow() {
    const bool now = !person || person();
    if (auto* b = gameObject().get<eng::Button>()) b->setEnabled(now);
    if (now == person_) return;
    person_ = now;
    if (!now) close();
    show();
}

void NameField::update() {
    follow();
    if (!editing_) return;
    eng::Input& in = eng::Engine::get().input;
    bool pressedHere = false;
    for (const eng::PointerEvent& e : in.frameEvents()) {
        if (!e.down) continue;
        const bool here =
            e.targetId ? e.targetId == gameObject().id : eng::Focus::ringOf(gameObject()).contains(e.screen);
        // A press elsewhere closes the name; one here reopens nothing (its release closes it).
        if (!here) return close();
        pressedHere = true;
    }
    if (eng::Focus::showing() && eng::Focus::focused() != &gameObject()) return close();
    std::string text = text_;
    for (const eng::KeyEvent& k : in.keys()) {
        if (!k.down) continue;
        if (k.key == eng::Key::Backspace) eraseLast(text);
        // Enter or Escape closes it; with the ring on the field, the ring's press does.
        if (k.key == eng::Key::Escape || (k.key == eng::Key::Return && !pressedHere)) {
            close();
            return;
        }
    }
    text = saved::cleanName(text + in.typed());
    if (text != text_) {
        text_ = text;
        if (setting) saved::setName(*setting, seat, text_);
        show();
    }
}

void NameField::close() {
    if (!editing_) return;
    editing_ = false;
    eng::Engine::get().input.textWanted = false;
    show();
}

void NameField::show() {
    if (!label) return;
    const std::string typed = setting && person_ ? saved::typedName(*setting, seat) : "";
    // While typing, a caret after the text shows where the next letter goes.
    label->text = editing_ ? text_ + "_" : typed.empty() ? fallback : typed;
    fit();
}

// A long name widens the field up to maxWidth, then its letters shrink to keep inside.
void NameField::fit() {
    if (!label || fontSize_ <= 0) return;
    constexpr float kPad = 8;
    const float wanted = eng::kLetterWidth * float(fontSize_) * float(saved::nameLength(label->text)) + 2 * kPad;
    const float width = std::max(width_, std::min(wanted, maxWidth));
    gameObject().size.x = width;
    label->gameObject().size.x = width;
    label->fontSize = eng::fittingSize(label->text, width - 2 * kPad, fontSize_);
}
