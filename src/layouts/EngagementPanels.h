// SPDX-License-Identifier: MIT
#pragma once
// The rate-us prompt, the share promo and the photo share, as the screens that offer them
// carry them: each call builds one screen's set over every other canvas.
#include <vector>
#include "platform/core/GameObject.h"

namespace Orlix::OxRate {
class RateManager;
}
namespace Orlix::SharingSystem {
class OxShare;
}

namespace layouts {

// The rate-us panel (ten half stars, store and feedback buttons, close) and the share promo
// panel (invite with picture, invite as text, close), both hidden, with their RateManager.
Orlix::OxRate::RateManager& addRatePanels();
// The run-wide notification, push and launch-scene objects, on the first screen of a run.
void addLaunchServices();
// The photo icon that grows into the share window, its close button and the flash. The icon
// sits at `iconAt` (canvas pixels); `hideOnPhoto` is left out of the picture.
Orlix::SharingSystem::OxShare& addScreenshotShare(eng::Vec3 iconAt, std::vector<eng::GameObject*> hideOnPhoto);

}  // namespace layouts
