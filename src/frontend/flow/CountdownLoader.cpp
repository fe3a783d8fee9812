// SPDX-License-Identifier: MIT
#include "CountdownLoader.h"
#include <cmath>
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/tween/Tween.h"
#include "settings/GameSettings.h"

namespace frontend {

// Counts down from the configured splash time, then offers a Continue button that opens the
// subclass's target(). start brings up the ads and the bar and sets the clock; update runs it
// down.
CountdownLoaderBase::CountdownLoaderBase() : startTime(settings::game().splashTimer) {}

void CountdownLoaderBase::start() {
    AdManager& ads = AdManager::Instance();
    ads.InitMain();
    ads.InitAnalytics();
    ads.InitMed();
    AnimateBar();
    currentTime = startTime;
}

void CountdownLoaderBase::AnimateBar() {
    // These 4 seconds do not depend on startTime, so bar and timer can finish apart.
    if (loadbar) eng::Tween::ScaleAxis(*loadbar, 0, 1, 4);
}

void CountdownLoaderBase::update() {
    // Hidden every frame; once time is up, EnableContinue shows it again within the same update.
    if (continueButton) continueButton->setActive(false);
    currentTime -= eng::engine().clock.deltaTime;
    if (showTimer) {
        showTimer->text = std::to_string(std::lround(currentTime));
        if (currentTime <= 3) showTimer->color = kTimerYellow;
    }
    // Ends at 1, not 0: a startTime of 5 waits about 4 s. EnableContinue zeroes the time, so this
    // stays true on later frames.
    if (currentTime <= 1) EnableContinue();
}

void CountdownLoaderBase::EnableContinue() {
    currentTime = 0;
    if (Loading) Loading->setActive(false);
    if (showTimerHide) showTimerHide->setActive(false);
    if (continueButton) continueButton->setActive(true);
}

void CountdownLoaderBase::Continue() { eng::engine().loadScene(target()); }

}  // namespace frontend
