// SPDX-License-Identifier: MIT
#pragma once
// The words the ad networks speak: formats, positions, sizes, native assets and the answers a
// request gets.
#include <functional>
#include <optional>
#include <string>

namespace eng {

enum class AdFormat { Interstitial, AppOpen, Banner, Rect, Native };
// "interstitial", "appOpen", "banner", "rect", "native"
const char* adFormatName(AdFormat f);
std::optional<AdFormat> adFormatFromName(const std::string& name);
bool isFullScreen(AdFormat f);

enum class AdPosition { Top = 0, Bottom = 1 };

// In the canvas's reference pixels.
struct AdSize {
    int width = 0, height = 0;
    static AdSize mediumRectangle() { return {300, 250}; }
    // The anchored adaptive banner across a portrait screen of this width.
    static AdSize anchoredAdaptive(int width);
};

struct AdPlacement {
    AdPosition position = AdPosition::Bottom;
    AdSize size = AdSize::anchoredAdaptive(540);
};

struct NativeAssets {
    std::string headline, body, callToAction, advertiser;
    std::string icon, image, adChoices;  // sprite names; image may be empty
};

enum class AdState { Loading, Loaded, FailedToLoad, Showing, Closed };
const char* adStateName(AdState s);

// The answers to one request, each run on the main thread at the start of a frame. Any may be
// left empty.
struct AdCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opened;  // a full-screen ad came up; a banner was clicked
    std::function<void(const std::string& error)> failedToShow;
    std::function<void()> closed;                // a full-screen ad went away
    std::function<void(long long micros)> paid;  // the ad earned this much
};

}  // namespace eng
