// SPDX-License-Identifier: MIT
#include "AdTypes.h"
#include <algorithm>

namespace eng {

namespace {
// Holds the fixed facts about ad formats and states: their names, which formats take the whole
// screen, and how tall an adaptive banner is. One table serves both directions of the format
// lookup, so the two cannot disagree.
constexpr std::pair<AdFormat, const char*> kFormats[] = {{AdFormat::Interstitial, "interstitial"},
                                                         {AdFormat::AppOpen, "appOpen"},
                                                         {AdFormat::Banner, "banner"},
                                                         {AdFormat::Rect, "rect"},
                                                         {AdFormat::Native, "native"}};
}  // namespace

const char* adFormatName(AdFormat f) {
    for (auto& [format, name] : kFormats)
        if (format == f) return name;
    return "";
}

// The match is exact, case included: "appopen" gives nullopt.
std::optional<AdFormat> adFormatFromName(const std::string& n) {
    for (auto& [format, name] : kFormats)
        if (n == name) return format;
    return std::nullopt;
}

bool isFullScreen(AdFormat f) { return f == AdFormat::Interstitial || f == AdFormat::AppOpen; }

// Integer arithmetic, rounded down: width 320 gives 48, raised to 50; 400 gives 60; 700 gives 105,
// cut to 90.
AdSize AdSize::anchoredAdaptive(int width) {
    // Phones get a banner of about a seventh of the width, between the classic 50 and 90.
    return {width, std::clamp(width * 15 / 100, 50, 90)};
}

const char* adStateName(AdState s) {
    switch (s) {
        case AdState::Loading: return "loading";
        case AdState::Loaded: return "loaded";
        case AdState::FailedToLoad: return "failedToLoad";
        case AdState::Showing: return "showing";
        case AdState::Closed: return "closed";
    }
    // Reached only by a value outside the cases above.
    return "";
}

}  // namespace eng
