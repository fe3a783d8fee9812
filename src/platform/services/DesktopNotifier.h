// SPDX-License-Identifier: MIT
#pragma once
// Posts a notification to the desktop's notification server too, where one runs on the session
// bus. The library is loaded and the bus reached on a thread of its own at the first post, so
// neither start-up nor a frame ever waits for them; no bus or no server: nothing happens.
#include <string>

namespace eng {

void postToDesktop(const std::string& title, const std::string& body);

}  // namespace eng
