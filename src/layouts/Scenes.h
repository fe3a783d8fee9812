// SPDX-License-Identifier: MIT
#pragma once
// Every scene of the game, by its name, and the content (pictures, clips) drawn at start-up.
namespace game {

void registerScenes();
// Draws every sprite and synthesises every clip once; cheap to call again.
void loadContent();

}  // namespace game
