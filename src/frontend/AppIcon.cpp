// SPDX-License-Identifier: MIT
#include "AppIcon.h"
#include "platform/art/Shapes.h"

namespace frontend {

using namespace art;

// A blue tile with the two games on it: a die over a red Ludo token.
eng::Image appIcon(int size) {
    eng::Image img(size, size);
    Painter p(img);
    const float s = float(size);
    const float m = s * 0.04f;
    Shape tile = roundRect(m, m, s - 2 * m, s - 2 * m, s * 0.2f);
    p.shadow(tile, {0, s * 0.015f}, s * 0.02f);
    p.draw(tile, Fill::vertical(m, Palette::backdropTop, s - m, Palette::backdropBottom));
    p.highlight(tile, s * 0.05f, withAlpha(Palette::white, 0.35f));
    const int tokenSize = int(s * 0.5f);
    p.blit(token(tokenSize, Palette::red), int(s * 0.42f), int(s * 0.42f));
    const int dieSize = int(s * 0.52f);
    p.blit(dice(5, dieSize), int(s * 0.1f), int(s * 0.1f));
    return img;
}

}  // namespace frontend
