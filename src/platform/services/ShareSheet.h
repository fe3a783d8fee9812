// SPDX-License-Identifier: MIT
#pragma once
// The system share sheet: text and/or a picture, with a subject, under a chooser title.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include "../render/Sprite.h"

namespace eng {

struct ShareRequest {
    std::string subject;
    std::string text;
    std::optional<std::string> image;  // path of a picture file
    std::string chooser;               // the chooser's title
    SpritePtr preview;                 // the picture as the sheet shows it, when the game has it
};

class ShareSheet {
public:
    // Shows the sheet; the recording one (the default) shows nothing.
    struct View {
        virtual ~View() = default;
        virtual void show(const ShareRequest& request) = 0;
    };
    static void use(std::unique_ptr<View> view);

    static void share(const ShareRequest& request);

    // The window backend's clipboard; unset, "Copy text" only logs.
    static inline std::function<void(std::string)> clipboardSink;
};

// The desktop sheet: a panel over the game with "Copy text", "Save picture" and "Close".
std::unique_ptr<ShareSheet::View> makeShareSheetOverlay();

}  // namespace eng
