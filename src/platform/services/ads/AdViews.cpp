// SPDX-License-Identifier: MIT
#include "AdViews.h"
#include <algorithm>
#include <cmath>
#include "../../render/Sprite.h"
#include "../../render/UI.h"
#include "../Overlay.h"

namespace eng::adview {

namespace {

// Builds the simulated ads from overlay panels, labels and buttons, and supplies sample assets for
// native ones. fullScreen() and banner() each set up a root canvas, hand the caller's callback to
// a button on it and return the root, so what a close or click does is left to the caller.
// nativeAssets() puts nothing on screen: it makes sure its pictures are registered and returns
// their names with the texts.
constexpr Color kAdBlue{0.16f, 0.42f, 0.85f, 1};

std::string testLabel(AdFormat f) { return std::string("Test Ad \xC2\xB7 ") + adFormatName(f); }

// A soft two-colour disc on a light square: enough to tell the asset pictures apart.
void ensureSprite(const std::string& name, int w, int h, uint32_t inner, uint32_t outer) {
    // Sprites are looked up by name, so a repeated call keeps the picture already there and skips
    // the drawing.
    if (Sprites::has(name)) return;
    Image img(w, h, outer);
    // The radius follows the shorter side so the disc fits any shape: 96 by 96 gives 36.48, 320 by
    // 168 gives 63.84.
    const float cx = w / 2.f, cy = h / 2.f, r = std::min(w, h) * 0.38f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) < r) img.at(x, y) = inner;
    Sprites::add(name, std::move(img));
}

}  // namespace

GameObject& fullScreen(const std::string& network, AdFormat format, std::function<void()> onClose) {
    GameObject& root = overlay::canvas("__ad__", kFullScreenOrder);
    overlay::panel(root, "Background", {0, 0, 0}, {540, 864}, {0.08f, 0.09f, 0.14f, 1}, true);
    GameObject& card = overlay::panel(root, "Card", {0, 20, 0}, {440, 300}, kAdBlue, true);
    overlay::label(card, "Label", testLabel(format), {0, 60, 0}, {420, 60}, 36, overlay::kPaper).get<UIText>()->bold =
        true;
    overlay::label(card, "Network", network + " network", {0, -20, 0}, {420, 40}, 22, {0.85f, 0.9f, 1, 1});
    overlay::label(card, "Hint", "Close to go back to the game", {0, -90, 0}, {420, 36}, 18, {0.85f, 0.9f, 1, 1});
    overlay::button(root, "Close", "X", {226, 388, 0}, {64, 64}, {0.3f, 0.3f, 0.36f, 1}, std::move(onClose));
    return root;
}

GameObject& banner(const std::string& network, AdFormat format, const AdPlacement& p, std::function<void()> onClick) {
    const std::string name = "__ad_" + network + "_" + adFormatName(format) + "__";
    GameObject& root = overlay::canvas(name, kBannerOrder);
    const float w = float(p.size.width), h = float(p.size.height);
    // Positions count from the screen's centre and 432 is half its 864 height, so half the ad's
    // height comes off to keep it flush with the edge: an ad 50 tall sits at 407 on top and at
    // -407 at the bottom.
    const float y = p.position == AdPosition::Top ? 432 - h / 2 : -432 + h / 2;
    overlay::button(root, "Ad", testLabel(format), {0, y, 0}, {w, h}, kAdBlue, std::move(onClick));
    return root;
}

NativeAssets nativeAssets(const std::string& network) {
    ensureSprite("ads/native_icon", 96, 96, 0xFF2F7FD8u, 0xFFEFF3FAu);
    ensureSprite("ads/native_image", 320, 168, 0xFFF6C327u, 0xFF3C8DE8u);
    ensureSprite("ads/adchoices", 24, 24, 0xFF3CB4E6u, 0xFFFFFFFFu);
    NativeAssets a;
    a.headline = "Test Ad \xC2\xB7 native";
    a.body = "A sample ad from the " + network + " network.";
    a.callToAction = "Install";
    a.advertiser = "Test Advertiser";
    a.icon = "ads/native_icon";
    a.image = "ads/native_image";
    a.adChoices = "ads/adchoices";
    return a;
}

}  // namespace eng::adview
