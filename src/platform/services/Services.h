// SPDX-License-Identifier: MIT
#pragma once
// The phone's services as one set: the desktop build draws and opens things, the recording set
// (the default; tests and automation) only records. The game cannot tell them apart.
namespace eng {

class Services {
public:
    // xdg-open for URLs, in-game toasts, share sheet and notification banners.
    static void useDesktop();
    static void useRecording();
    // Makes every fresh world start with a new install's services: every record, setting,
    // pending answer and drawn ad gone, the recording set in use, nothing written to disk.
    static void install();
};

}  // namespace eng
