// SPDX-License-Identifier: MIT
#pragma once
// A sprite button that opens a scene by name and logs which one. OpenLevel and OpenLevelGame
// are its two kinds; they differ in their sizes, the event's prefix, and whether the screen's
// teardown releases the ads too.
#include <string>
#include "ads/AdInfo.h"
#include "ads/AdManager.h"
#include "ads/AdMenu.h"
#include "platform/core/Engine.h"
#include "platform/input/Button.h"

namespace frontend {

template <class T>
class SceneButton : public eng::SpriteButton<T> {
public:
    std::string levelName;
    FIELDS(levelName)

    // The screen's menu banner and ad controller are let go of when the button's screen is
    // created and when the app closes (and, for the retry button, when its screen goes).
    void awake() override { releaseAds(); }
    void onApplicationQuit() override { releaseAds(); }
    void onDestroy() override {
        if (T::kReleaseOnTeardown) releaseAds();
    }
    // The scene switch waits for the end of the frame, so the event still belongs to this screen.
    void act() {
        eng::engine().clock.timeScale = 1;
        eng::engine().loadScene(levelName);
        AdInfo::CustomEvent(std::string(T::kEventPrefix) + levelName);
    }

private:
    static void releaseAds() {
        AdMenu::OnScreen(&AdMenu::DestroyRect);
        AdManager::OnScreen(&AdManager::Release);
    }
};

}  // namespace frontend
