// SPDX-License-Identifier: MIT
#pragma once
// The screenshot share's run-wide record: the share button's state and the option to bring the
// last photo back as an icon when a screen starts again.
namespace Orlix::SharingSystem {

enum class ButtonShareState { isClosed = 0, isIcon = 1, isShareWindows = 2 };
enum class ShareType { Native = 0, Facebook = 1, Twitter = 2, Whatsapp = 3 };

struct ShareSettings {
    bool showButtonShareWhenSceneRestartIfScreenshotAvailable = false;
    ButtonShareState state = ButtonShareState::isClosed;

    static ShareSettings& shared() {
        static ShareSettings s;
        return s;
    }
};

}  // namespace Orlix::SharingSystem
