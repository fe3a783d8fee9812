// SPDX-License-Identifier: MIT
#pragma once
// Wires the platform's subsystems into the program: input into the frame, the services' fresh
// start into every new world, the painted pictures into the program's reset. Called once by the
// app and by the test support before anything runs; calling it again does nothing more.
namespace eng {

void installPlatform();

}  // namespace eng
