// SPDX-License-Identifier: MIT
#pragma once
// The how-to-play pager: pages in reading order, one on show, and a dot per page that marks
// where the reader is.
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/render/UI.h"

class Tutorial : public eng::Behaviour<Tutorial> {
    COMPONENT(Tutorial)
public:
    std::vector<eng::SpritePtr> sprites;
    eng::UIImage* image = nullptr;
    int i = 0;
    // Each page's words, shown under its picture.
    std::vector<std::string> captions;
    eng::UIText* caption = nullptr;
    std::vector<eng::UIImage*> dots;  // one per page
    FIELDS(sprites, image, i, captions, caption, dots)
    OPS(Next, Back)

    void Next() { turn(+1); }
    void Back() { turn(-1); }
    void start() override { showDots(); }

private:
    void turn(int by);
    void showDots();
};
