// SPDX-License-Identifier: MIT
#pragma once
// What outlives a world: the registered scenes, the classes' shared fields, the frame hooks the
// installed subsystems take their turns through, and what those subsystems keep for the whole
// run of the program (the painted pictures). A world (Engine) is made and reset inside it.
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "Input.h"

namespace eng {

class Fields;
class GameObject;

using Layout = std::function<void()>;

// The parts of the platform above the engine (pointer dispatch, overlap events) take their
// turns in every frame through these hooks, so the engine itself reaches up to nothing.
struct FrameHooks {
    std::vector<std::function<void(const Input&)>> input;         // once the frame's input is handed over
    std::vector<std::function<void()>> afterLateUpdate;           // before end-of-frame routines and drawing
    std::vector<std::function<void()>> sceneSwitched;             // the new scene is about to be built
    std::vector<std::function<void()>> worldReset;                // a fresh world has just been made
    std::vector<std::function<void(const GameObject&)>> removed;  // just before it is freed
};

class Program {
public:
    static Program& get();

    std::map<std::string, Layout> scenes;
    std::map<std::string, std::function<void(Fields&)>> statics;
    FrameHooks hooks;
    // What a program-level reset clears besides the scenes and shared fields (painted pictures).
    std::vector<std::function<void()>> programReset;

    // True the first time `what` is installed in this program: installing is idempotent.
    bool install(const std::string& what);
    // Back to a program that has just started: no scenes, no shared fields, nothing painted.
    // The installed hooks stay. Every test begins here (and with a fresh world).
    void reset();

private:
    std::vector<std::string> installed_;
};

}  // namespace eng
