// SPDX-License-Identifier: MIT
#pragma once
// How the simulated networks draw their ads: persistent top canvases, labelled as test ads.
#include <functional>
#include <string>
#include "AdTypes.h"

namespace eng {

class GameObject;

namespace adview {

constexpr int kFullScreenOrder = 1000;
constexpr int kBannerOrder = 990;

// "__ad__": the whole screen, "Test Ad · <format>", a close button "__ad__/Close".
GameObject& fullScreen(const std::string& network, AdFormat format, std::function<void()> onClose);
// "__ad_<network>_<format>__": a strip or box at its placement; a press on it is a click.
GameObject& banner(const std::string& network, AdFormat format, const AdPlacement& placement,
                   std::function<void()> onClick);
// A native ad's assets, with their sprites registered.
NativeAssets nativeAssets(const std::string& network);

}  // namespace adview
}  // namespace eng
