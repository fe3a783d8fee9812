// SPDX-License-Identifier: MIT
#pragma once
// The pointer (finger or mouse), the keyboard and the back key, as seen by the game in one frame.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>
#include "Math.h"

namespace eng {

class GameObject;

struct PointerEvent {
    bool down = false;
    Vec2 screen;            // window pixels, origin top left
    uint64_t targetId = 0;  // automation: press this object whatever lies over it
    bool fromKey = false;   // a key's press of the focused object, not the finger
};

// The keys the game answers to; the window's other keys never reach it.
enum class Key { Tab, Return, Space, Left, Right, Up, Down, Escape, Backspace, F11, Digit1, Digit9 = Digit1 + 8 };

struct KeyEvent {
    Key key;
    bool down = true;
    bool shift = false;
};

// The key of a name as the window's keyboard names it ("Tab", "Return", "Space", "Left", "1").
std::optional<Key> keyNamed(const std::string& name);

class Input {
public:
    // Fed by the backend and by automation; handed to the game at the start of the next frame.
    void queuePointer(bool down, Vec2 screen, uint64_t targetId = 0) { queue_.push_back({down, screen, targetId}); }
    void queueBack() { backQueued_ = true; }
    // Escape and Backspace are the back key, unless a name is being typed: Backspace then erases
    // and Escape stops the typing, as a phone's back first puts its keyboard away.
    void queueKey(KeyEvent e) { keyQueue_.push_back(e); }
    void queueText(const std::string& utf8) { textQueued_ += utf8; }

    // The game's view of this frame.
    bool backPressed() const { return back_; }
    // The back key answered by what is open (a question): the screen behind does not go back.
    void takeBack() { back_ = false; }
    bool pointerUp() const { return up_; }  // came up in this frame
    const std::vector<KeyEvent>& keys() const { return keys_; }
    bool keyWentDown(Key k) const;
    const std::string& typed() const { return typed_; }
    // Something takes typed text now (a name field): Backspace erases and Escape stops typing
    // instead of going back.
    bool textWanted = false;

    // For the engine: takes this frame's events (at most one press and one release a frame).
    void beginFrame();
    // The events handed over this frame, in order.
    const std::deque<PointerEvent>& frameEvents() const { return frame_; }
    // A key presses the focused object in this frame, as a finger on it would; false when the
    // finger already pressed or released in this frame.
    bool pressFromKey(bool down, Vec2 screen, uint64_t targetId);

private:
    bool take(const PointerEvent& e);

    std::deque<PointerEvent> queue_, frame_;
    std::deque<KeyEvent> keyQueue_;
    std::vector<KeyEvent> keys_;
    std::string textQueued_, typed_;
    bool backQueued_ = false, back_ = false, down_ = false, up_ = false, held_ = false;
};

}  // namespace eng
