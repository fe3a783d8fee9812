// SPDX-License-Identifier: MIT
#include "EngagementArt.h"
#include "platform/art/Palette.h"
#include "platform/art/Shapes.h"
#include "platform/render/Sprite.h"

namespace engagement {

namespace {

constexpr int kStar = 112;

// One half of the gold star: the rating widget reads half stars, so each half is its own target.
eng::Image half(bool left) {
    const eng::Image whole = art::star(kStar);
    eng::Image out(kStar / 2, whole.height);
    const int x0 = left ? 0 : kStar / 2;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = whole.at(x0 + x, y);
    return out;
}

}  // namespace

void loadArt() {
    eng::Sprites::define(sprite::kStarLeft, kStar / 2, kStar, [] { return half(true); });
    eng::Sprites::define(sprite::kStarRight, kStar / 2, kStar, [] { return half(false); });
    eng::Sprites::define(sprite::kStarDim, kStar, kStar, [] { return art::star(kStar, art::hex(0xD9CBB0)); });
}

}  // namespace engagement
