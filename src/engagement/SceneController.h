// SPDX-License-Identifier: MIT
#pragma once
// Opens the screen a push message names: right after it is created and at every return to the
// foreground it reads the launch entry "OpenScene" and opens that scene. One lives for the whole
// run; a screen that carries another copy removes it.
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class SceneController : public eng::Behaviour<SceneController> {
    COMPONENT(SceneController)
public:
    static inline SceneController* _instance = nullptr;
    static inline SceneController* instance = nullptr;

    bool isOnAndroid = false;
    FIELDS(isOnAndroid)

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDisable() override;
    void onDestroy() override;

    // The launch value as the log shows it: printable, at most a few dozen characters.
    static std::string shortened(const std::string& value);

private:
    void resumeCheck();
    eng::Routine LoadSceneFromNotification();
    std::string refused_;  // the last value refused, logged once
};
