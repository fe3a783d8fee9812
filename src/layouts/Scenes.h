// SPDX-License-Identifier: MIT
#pragma once
// Every scene of the game, by its name, and the content (pictures, clips) drawn at start-up.
namespace game {

// Wires the platform into the program, then registers every scene and the game's shared fields
// (again after a Program::reset). The app and the test support call it before anything runs.
void install();
// Draws every sprite and synthesises every clip once; cheap to call again.
void loadContent();

}  // namespace game
